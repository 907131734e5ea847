/*
 * Matches a pay line's symbols against the pay table and presents the result. Initialize ties the
 * line to its controllers, drawing and button, and a click goes to the lines controller instead of
 * changing the selection here. FindWin leaves its result in win, which SetFlashing, ShowLineWin,
 * CancelWinShow and SetWinParticles then read, so the search has to come first; FindWinCalc fills
 * winCalc separately from predicted ids. ResetWin parks the old record in spareWin_ for the next
 * search to refill. The string methods near the end write and read caster bindings.
 */
#include "slot/core/LineBehavior.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/world/TextMesh.h"
#include "foundation/text/NumberFormatter.h"
#include "slot/core/LineRendererBase.h"
#include "slot/core/MachineServices.h"
#include "slot/core/PayLine.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotSymbol.h"
#include "slot/presentation/lines/LineButtonBehavior.h"
#include "slot/presentation/lines/LinesController.h"
#include "slot/presentation/tween/ParallelTween.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(LineBehavior)

namespace {

// An index text: digits, optionally followed by a decimal point and zeros only; no sign, no spaces.
std::optional<int> ParseIndex(std::string_view piece) {
    // So "3" and "3.00" give 3, while ".5", "3.5" and "-1" give none. The limit is tested after
    // every digit, which keeps the 64-bit value from overflowing on long input.
    std::size_t i = 0;
    std::int64_t value = 0;
    while (i < piece.size() && piece[i] >= '0' && piece[i] <= '9') {
        value = value * 10 + (piece[i] - '0');
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
        ++i;
    }
    if (i == 0) return std::nullopt;
    if (i < piece.size()) {
        if (piece[i] != '.') return std::nullopt;
        for (++i; i < piece.size(); ++i) {
            if (piece[i] != '0') return std::nullopt;
        }
    }
    return static_cast<int>(value);
}

}  // namespace

void LineBehavior::Initialize(SlotController* slot, LinesController* linesController,
                              LineRendererBase* rendererTemplate, bool /*createAllPossibleLines*/) {
    linesController_.Reset(linesController);
    slot_.Reset(slot);
    if (rendererTemplate) {
        if (LineRendererBase* renderer = engine::Instantiate(rendererTemplate, transform())) {
            engine::Transform* t = renderer->transform();
            t->SetLocalScale(engine::Vector3::one());
            t->SetLocalPosition(engine::Vector3::zero());
            renderer->gameObject()->SetActive(true);  // templates are kept inactive
            lineRenderer_.Reset(renderer);
            renderer->Create(linesController, this);
        }
    }
    win.reset();

    // On a repeated call the old button's handlers are removed first, while both tokens are still
    // known; otherwise a click or selection change could be handled twice.
    if (LineButtonBehavior* old = lineButton_.Get()) {
        old->PointerDownEvent.Unsubscribe(buttonDownToken_);
        ChangeSelectionEvent.Unsubscribe(selectionToken_);
    }
    lineButton_.Reset(gameObject()->GetComponentInChildren<LineButtonBehavior>(false));
    LineButtonBehavior* button = lineButton_.Get();
    if (!button) return;
    engine::Ref<LineBehavior> self(this);
    buttonDownToken_ = button->PointerDownEvent.Subscribe([self](TouchPadEventArgs& args) {
        if (self) self->OnLineButtonDown(args);
    });
    engine::Ref<LineButtonBehavior> buttonRef(button);
    selectionToken_ = ChangeSelectionEvent.Subscribe([buttonRef](bool selected) {
        if (buttonRef) buttonRef->ShowSelected(selected);
    });
}

void LineBehavior::OnLineButtonDown(TouchPadEventArgs& /*args*/) {
    if (LinesController* controller = linesController_.Get()) controller->OnLineButtonClick(this);
}

void LineBehavior::Select(bool burn, float burnDelay) {
    // Set before the event is raised, so a handler asking IsSelected sees the new state.
    isSelected_ = true;
    SetLineVisible(burn, burnDelay, {});
    ChangeSelectionEvent.Invoke(true);
}

void LineBehavior::DeSelect() {
    isSelected_ = false;
    SetLineVisible(false, 0.f, {});
    ChangeSelectionEvent.Invoke(false);
}

void LineBehavior::SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack) {
    if (LineRendererBase* renderer = lineRenderer_.Get()) {
        renderer->SetLineVisible(burn, burnDelay, std::move(completeCallBack));
    } else if (completeCallBack) {
        completeCallBack();
    }
}

void LineBehavior::ShowLine(bool show) {
    if (LineRendererBase* renderer = lineRenderer_.Get()) renderer->ShowLine(show);
}

engine::Vector3 LineBehavior::MiddlePosition() const {
    const std::size_t n = rayCasters.size();
    // A missing caster counts as the line's own position. With 5 casters the place is that of
    // index 2, with 4 it is halfway between 1 and 2.
    auto at = [this](std::size_t i) {
        const RayCaster* caster = rayCasters[i].Get();
        return caster ? caster->transform()->position() : transform()->position();
    };
    if (n == 0) return transform()->position();
    if (n % 2 == 1) return at(n / 2);
    return (at(n / 2 - 1) + at(n / 2)) * 0.5f;
}

void LineBehavior::SetFlashing(bool flashing) {
    LinesController* controller = linesController_.Get();
    if (LineRendererBase* renderer = lineRenderer_.Get(); renderer && controller && controller->winLineFlashing) {
        renderer->SetFlashing(flashing);
    }
    engine::TextMesh* labelTemplate = controller ? controller->winTextTemplate.Get() : nullptr;
    if (flashing && win && labelTemplate && controller->showWinText && win->Pay() >= 1) {
        // The label is made on first use and then only hidden and shown again, so it keeps the
        // place computed at that time.
        if (!winText_) {
            if (engine::TextMesh* label = engine::Instantiate(labelTemplate, transform())) {
                label->transform()->SetPosition(MiddlePosition());
                label->transform()->SetLocalScale(engine::Vector3::one());
                winText_.Reset(label);
            }
        }
        if (engine::TextMesh* label = winText_.Get()) {
            label->gameObject()->SetActive(true);
            // The shell's bet level; its start value 1 before the block exists.
            const SlotBlockService* block = SlotBlockService::Current();
            const float betLevel = block ? block->CurrentBetLevel() : 1.f;
            // A pay of 50 at bet level 3 shows 150.
            label->text = NumberFormatter::Format(static_cast<float>(win->Pay()) * betLevel);
        }
        return;
    }
    if (engine::TextMesh* label = winText_.Get()) label->gameObject()->SetActive(false);
}

std::optional<LineWin> LineBehavior::MatchPayLine(const PayLine* row) {
    const std::size_t n = rayCasters.size();
    if (!row || row->line.size() < n) return std::nullopt;
    matchScratch_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const int id = row->line[i];
        // A negative id accepts anything here, even a missing caster, and adds no symbol: row 2,
        // -1, 2 on icons 2, 7, 2 wins with the first and third symbols.
        if (id < 0) continue;
        const RayCaster* caster = rayCasters[i].Get();
        SlotSymbol* symbol = caster ? caster->Symbol() : nullptr;
        if (!symbol || symbol->IconID != id) return std::nullopt;
        matchScratch_.push_back(symbol);
    }
    // The shared list is allocated only once the whole row has matched.
    auto symbols = std::make_shared<LineWin::SymbolList>(matchScratch_.begin(), matchScratch_.end());
    return LineWin(std::move(symbols), row->freeSpins, row->pay, row->payMult, row->freeSpinsMult, row->winEvent);
}

void LineBehavior::ResetWin() {
    if (!win) return;
    spareWin_ = std::move(win);
    // Moving from an optional leaves it engaged, so win needs the reset before IsWinningLine
    // reports false.
    win.reset();
}

void LineBehavior::FindWin(const std::vector<PayLine>& payTable) {
    ownIndex_.Build(payTable);
    FindWin(ownIndex_);
}

void LineBehavior::FindWin(const PayRowIndex& index) {
    ResetWin();
    static const std::vector<PayLine> kNoRows;
    const std::vector<PayLine>& payTable = index.rows() ? *index.rows() : kNoRows;
    // The symbols under the casters once; each row is then matched on them as MatchPayLine does.
    const std::size_t n = rayCasters.size();
    lineSymbols_.clear();
    lineIds_.clear();
    for (const auto& ref : rayCasters) {
        const RayCaster* caster = ref.Get();
        SlotSymbol* symbol = caster ? caster->Symbol() : nullptr;
        lineSymbols_.push_back(symbol);
        lineIds_.push_back(symbol ? symbol->IconID : -1);  // -1 equals no row's icon
    }
    const int* ids = lineIds_.data();
    const PayLine* best = nullptr;
    auto consider = [&](const PayLine& row) {
        // Shorter rows are refused before want is indexed; row positions beyond the line's casters
        // are ignored.
        if (row.line.size() < n) return;
        const int* want = row.line.data();
        std::size_t i = 0;
        while (i < n && (want[i] < 0 || want[i] == ids[i])) ++i;
        if (i < n) return;
        // Either gain is enough, so order matters: 10 coins without spins gives way to a later row
        // of 5 coins with 3 spins, and the same two rows in reverse end with the 10 coins.
        if (!best || best->pay < row.pay || best->freeSpins < row.freeSpins) best = &row;
    };
    // Without casters ids[0] doesn't exist, and every row matches with an empty symbol list.
    if (n == 0) {
        for (const PayLine& row : payTable) consider(row);
    } else {
        // Only rows whose first position takes any icon or this line's first one can match.
        index.ForEachCandidate(ids[0], [&](std::uint32_t k) { consider(payTable[k]); });
    }
    if (!best) return;
    matchScratch_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (best->line[i] >= 0) matchScratch_.push_back(lineSymbols_[i]);
    }
    // ResetWin has emptied win, so the spare is taken back; a new record is made only when there
    // is none, as on the first hit.
    win = std::move(spareWin_);
    spareWin_.reset();
    if (!win) win.emplace();
    win->Refill(matchScratch_.data(), matchScratch_.size(), best->freeSpins, best->pay, best->payMult,
                best->freeSpinsMult, best->winEvent);
}

std::optional<WinCalcData> LineBehavior::MatchPayLineCalc(const PayLine* row) const {
    const std::size_t n = rayCasters.size();
    if (!row || row->line.size() < n) return std::nullopt;
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int id = row->line[i];
        if (id < 0) continue;
        const RayCaster* caster = rayCasters[i].Get();
        // Compares the caster's predicted id, not the icon of the symbol under it. The count takes
        // in constrained positions only: row 4, -1, 4 gives 2.
        if (!caster || caster->ID() != id) return std::nullopt;
        ++count;
    }
    return WinCalcData(count, row->freeSpins, row->pay, row->payMult);
}

void LineBehavior::FindWinCalc(const std::vector<PayLine>& payTable) {
    winCalc.reset();
    for (const PayLine& row : payTable) {
        std::optional<WinCalcData> found = MatchPayLineCalc(&row);
        if (!found) continue;
        if (!winCalc || winCalc->Pay() < found->Pay() || winCalc->FreeSpins() < found->FreeSpins()) winCalc = found;
    }
}

void LineBehavior::ShowLineWin(std::string_view tag, float showTime,
                               std::function<void(const LineWin*)> completeCallBack) {
    // Numbered before the early return, so even a show without a win overtakes a running one,
    // whose end then leaves the symbols alone.
    const int number = ++winShowNumber_;
    if (!win || !win->Symbols()) {
        if (completeCallBack) completeCallBack(nullptr);
        return;
    }
    const engine::Ref<LineBehavior> self(this);
    const std::string winTag(tag);
    // A copy: a new search may replace the win (and its list) while the show runs.
    const LineWin::SymbolList symbols = *win->Symbols();
    ParallelTween group;
    for (const engine::Ref<SlotSymbol>& symbolRef : symbols) {
        // The timers run side by side, so three symbols with a showTime of 2 take 2 seconds, not
        // 6. Each runs on the line's object, not on the symbol's, so a symbol destroyed meanwhile
        // can't keep the group from finishing.
        group.Add([self, symbolRef, winTag, showTime](TweenCallback done) {
            if (SlotSymbol* symbol = symbolRef.Get()) symbol->ShowWinBehavior(winTag);
            LineBehavior* line = self.Get();
            if (!line) {
                // With the line gone there is no object to run a timer on; done is still called,
                // or the group would never complete.
                done();
                return;
            }
            SimpleTween::Value(line->gameObject(), 0.f, 1.f, showTime).AddCompleteCallBack(std::move(done));
        });
    }
    group.Start([self, number, completeCallBack = std::move(completeCallBack)] {
        LineBehavior* line = self.Get();
        if (line && line->IsLatestWinShow(number)) line->CancelWinShow();
        // The pointer leads into this line's own win and is good only until the next search or
        // ResetWin, so a callback must not keep it.
        if (completeCallBack) completeCallBack(line && line->win ? &*line->win : nullptr);
    });
}

void LineBehavior::CancelWinShow() {
    // winShowNumber_ stays as it is, so a show cancelled from outside still runs its timers out
    // and calls back.
    if (!win || !win->Symbols()) return;
    const LineWin::SymbolList symbols = *win->Symbols();  // a handler may replace the win
    for (const engine::Ref<SlotSymbol>& symbolRef : symbols) {
        if (SlotSymbol* symbol = symbolRef.Get()) symbol->CancelWinShow();
    }
}

void LineBehavior::SetWinParticles(bool on) {
    if (!win || !win->Symbols()) return;
    const SlotController* machine = slot_.Get();
    engine::GameObject* particlesTemplate = machine ? machine->particlesStars.Get() : nullptr;
    const LineWin::SymbolList symbols = *win->Symbols();
    for (const engine::Ref<SlotSymbol>& symbolRef : symbols) {
        if (SlotSymbol* symbol = symbolRef.Get()) symbol->ShowParticles(on, particlesTemplate);
    }
}

std::string LineBehavior::RaycastersIndexesToString() const {
    std::string text(kCastersLead);
    const SlotController* machine = GetComponentInParent<SlotController>();
    const int reels = machine ? machine->ReelsCount() : 0;
    if (reels == 0) return text;
    for (std::size_t i = 0; i < rayCasters.size(); ++i) {
        const RayCaster* caster = rayCasters[i].Get();
        if (!caster) {
            // ParseIndex refuses this word, as it does a -1 written below, so reading such a text
            // back yields fewer indices than entries.
            text += kMissingCaster;
            continue;
        }
        // The position in rayCasters is also the reel number, so casters beyond the last reel are
        // left out. Indices 1, 0 and 2 on three reels add 1;0;2; to the text.
        if (static_cast<int>(i) >= reels) continue;
        const SlotGroupBehavior* reel = machine->slotGroupsBeh[i].Get();
        text += std::to_string(reel ? reel->GetRaycasterIndex(caster) : -1);
        text += kCasterSeparator;
    }
    return text;
}

void LineBehavior::SetRaycastersFromString() {
    const std::string& source = setRaycastersString;
    if (source.empty()) {
        engine::Log::Info(std::string(kBadCastersText) + source);
        return;
    }
    std::vector<int> indices;
    std::string_view rest(source);
    while (!rest.empty()) {
        const std::size_t cut = rest.find(kIndexSeparator);
        const std::string_view piece = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (piece.empty()) continue;
        // Pieces that don't parse are dropped without a message; the count check below catches a
        // list left short.
        if (std::optional<int> index = ParseIndex(piece)) indices.push_back(*index);
    }
    engine::Log::Info(std::string(kIndicesCountLog) + std::to_string(indices.size()));

    const SlotController* machine = GetComponentInParent<SlotController>();
    // Outside a machine the search covers reels beyond this line's parents. Indices pair with
    // reels in the order returned here.
    const std::vector<SlotGroupBehavior*> reels =
        machine ? machine->gameObject()->GetComponentsInChildren<SlotGroupBehavior>()
                : engine::GameObject::FindObjectsOfType<SlotGroupBehavior>();
    engine::Log::Info(std::string(kReelsCountLog) + std::to_string(reels.size()));
    if (indices.size() != reels.size()) {
        engine::Log::Info(std::string(kBadCastersText) + source);
        return;
    }
    std::vector<engine::Ref<RayCaster>> found;
    bool complete = true;
    for (std::size_t i = 0; i < reels.size(); ++i) {
        const SlotGroupBehavior* reel = reels[i];
        const int index = indices[i];
        // ParseIndex gives no negative numbers, so the upper bound is enough.
        if (reel && index < static_cast<int>(reel->RayCasters().size())) {
            found.push_back(reel->RayCasters()[static_cast<std::size_t>(index)]);
        } else {
            engine::Log::Info(std::string(kBadIndexLog) + std::to_string(index) + std::string(kBadIndexReel) +
                              std::to_string(i));
            // The loop goes on so that each bad index is logged.
            complete = false;
        }
    }
    // All or nothing: one bad index leaves the existing casters untouched.
    if (complete) rayCasters = std::move(found);
}

void LineBehavior::OnDestroy() {
    // The button is a separate component and may outlive this one, so its event must not keep the
    // handler.
    if (LineButtonBehavior* button = lineButton_.Get()) {
        button->PointerDownEvent.Unsubscribe(buttonDownToken_);
        ChangeSelectionEvent.Unsubscribe(selectionToken_);
    }
}

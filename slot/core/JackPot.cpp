/*
 * Keeps a jackpot amount that grows after each spin, and finds and presents its win. Start loads
 * the amount, shows it and hooks the growth to the machine's end of spin; from then on additions
 * and resets pass through SetCount, which stores and announces them. SearchWin fills winSymbols_,
 * which the win symbol methods work on until ClearWin or the next search replaces it.
 */
#include "slot/core/JackPot.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "foundation/data/PrefsExtensions.h"
#include "foundation/events/CommonEvents.h"
#include "foundation/text/NumberFormatter.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotSymbol.h"
#include "slot/presentation/effects/CoinProcAnim.h"
#include "slot/presentation/effects/LampsController.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/PopUpsController.h"
#include "slot/presentation/popups/WarningMessController.h"
#include "slot/presentation/tween/ParallelTween.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(JackPot)

bool JackPot::SaveData() const { return controls && controls->saveData; }

bool JackPot::HaveWin() const { return winSymbols_ && static_cast<int>(winSymbols_->size()) == symbolsCount; }

std::string JackPot::MachineId() const { return slot ? slot->machineID : std::string(kNoMachineId); }

std::string JackPot::Key() const {
    // A jackpot named "mini" without a slot gets the key "machine_mini". When jpName is empty the
    // object's name is part of the key, so renaming the object leaves the amount stored so far
    // under the old key.
    return MachineId() + std::string(kKeySeparator) + (jpName.empty() ? gameObject()->name() : jpName);
}

void JackPot::SetCount(std::int64_t count) {
    const std::int64_t value = std::max(startAmount, count);
    // The comparison uses the raised value: with a start amount and current amount of 1000,
    // SetCount(400) becomes 1000 and neither stores nor announces anything.
    if (value == amount_) return;
    if (SaveData()) PrefsExtensions::SetLong(Key(), value);
    // Set before the events, so a listener that calls Amount() already reads the new value.
    amount_ = value;
    ChangeEvent.Invoke(value);
    CommonEvents::JackPotChangeEvent.Invoke(MachineId(), jpName, value);
}

void JackPot::Add(std::int64_t count) {
    std::int64_t sum = 0;
    // An addition can only overflow in the direction of count's sign, so that sign picks the
    // limit. The lower limit is then raised to startAmount by SetCount.
    if (__builtin_add_overflow(amount_, count, &sum)) sum = count > 0 ? INT64_MAX : INT64_MIN;
    SetCount(sum);
}

void JackPot::Load() {
    if (SaveData()) {
        const std::string key = Key();
        engine::Log::Info(std::string(kLoadLog) + key);
        // A key with nothing stored yet reads as startAmount, so a first load writes nothing back.
        const std::int64_t stored = PrefsExtensions::GetLong(key, startAmount);
        amount_ = std::max(startAmount, stored);
        if (stored < startAmount) PrefsExtensions::SetLong(key, amount_);
    } else {
        amount_ = startAmount;
    }
    LoadEvent.Invoke(amount_);
}

void JackPot::Validate() {
    // A negative incValue would make the jackpot shrink with every spin.
    incValue = std::max<std::int64_t>(incValue, 0);
    symbolsCount = std::max(symbolsCount, 1);
}

void JackPot::Start() {
    Validate();
    Load();
    engine::Ref<JackPot> self(this);
    auto show = [self](std::int64_t amount) {
        if (self) self->ShowAmount(amount);
    };
    subscriptions_.push_back(ChangeEvent.SubscribeScoped(show));
    subscriptions_.push_back(LoadEvent.SubscribeScoped(show));
    // Load has already raised its event before the handlers above were subscribed, so the first
    // amount is shown by hand.
    ShowAmount(amount_);
    // Without a machine the amount is loaded and shown, but does not grow by itself.
    if (SlotController* machine = slot.Get()) {
        subscriptions_.push_back(machine->EndSpinEvent.SubscribeScoped([self] {
            if (self) self->IncreaseOnSpinEnd();
        }));
    }
}

void JackPot::IncreaseOnSpinEnd() {
    std::int64_t increment = incValue;
    if (incType == JackPotIncType::Percent) {
        // The percentage is taken from the start amount, not the current one, so the growth per
        // spin is constant: 2 per cent of 50000 adds 1000 each time. Fractions are cut off, so 1
        // per cent of 150 adds 1.
        increment = static_cast<std::int64_t>(static_cast<double>(startAmount) * static_cast<double>(incValue) / 100.0);
    }
    Add(increment);
}

void JackPot::ShowAmount(std::int64_t amount) {
    if (!amountText && !amountTextMesh) return;
    const std::string text = NumberFormatter::Format(amount, coinsFormat);
    if (engine::Text* label = amountText.Get()) label->SetText(text);
    if (engine::TextMesh* label = amountTextMesh.Get()) label->text = text;
}

void JackPot::SearchWin() {
    // Cleared before the active check, so a jackpot that has been disabled also loses the win of
    // an earlier search.
    winSymbols_.reset();
    if (!isActiveAndEnabled()) return;
    groupCount_ = 0;
    if (const SlotController* machine = slot.Get()) {
        for (const auto& reel : machine->slotGroupsBeh) {
            if (!reel) continue;
            for (const auto& caster : reel->RayCasters()) {
                SlotSymbol* symbol = caster ? caster->Symbol() : nullptr;
                if (!symbol) continue;
                // Entries from groupCount_ on are left over from earlier searches, so the lookup
                // must stop before them.
                const auto end = iconGroups_.begin() + static_cast<std::ptrdiff_t>(groupCount_);
                auto group = std::find_if(iconGroups_.begin(), end,
                                          [id = symbol->IconID](const auto& g) { return g.first == id; });
                if (group == end) {
                    if (groupCount_ == iconGroups_.size()) iconGroups_.emplace_back();
                    // The iterator is taken anew because emplace_back may have moved the storage.
                    // Clearing a reused entry drops the old symbols but keeps its capacity.
                    group = iconGroups_.begin() + static_cast<std::ptrdiff_t>(groupCount_++);
                    group->first = symbol->IconID;
                    group->second.clear();
                }
                group->second.emplace_back(symbol);
            }
        }
    }
    for (std::size_t i = 0; i < groupCount_; ++i) {
        const auto& [id, symbols] = iconGroups_[i];
        if (jp_symbol_id != kAnySymbol && id != jp_symbol_id) continue;
        // More symbols than asked for do not win. With symbolsCount 7 and any icon allowed, eight
        // symbols of icon 4 are passed over and seven of icon 2 win.
        if (static_cast<int>(symbols.size()) == symbolsCount) {
            // The win gets its own copy of the list, because the next search clears and refills
            // the groups.
            winSymbols_ = std::make_shared<LineWin::SymbolList>(symbols);
            return;
        }
        // Each id has one group, so once the wanted one has the wrong count there is nothing left
        // to search.
        if (jp_symbol_id != kAnySymbol) return;
    }
}

void JackPot::ShowWin() {
    if (engine::GameObject* celebration = winCelebration_.Get()) engine::Destroy(celebration);
    if (PopUpsController* message = winMessage_.Get()) engine::Destroy(message->gameObject());
    // Emptied here because either template may be unset, in which case no new object takes the old
    // one's place.
    winCelebration_.Reset();
    winMessage_.Reset();
    if (engine::GameObject* original = jackPotWinTemplate.Get()) {
        if (engine::GameObject* celebration = engine::Instantiate(original, transform())) {
            celebration->SetActive(true);  // templates are kept inactive
            winCelebration_.Reset(celebration);
        }
    }
    if (PopUpsController* original = jackPotWinPuTemplate.Get()) {
        if (GuiController* gui = GuiController::Instance()) {
            // The text is made from amount_ at this moment, so the amount may be reset only after
            // this call if the message is to show what was won.
            winMessage_.Reset(
                gui->ShowMessage(original, kWinCaption, std::to_string(amount_), kWinMessageTime, nullptr));
        }
    }
}

void JackPot::EndWinShow() {
    if (PopUpsController* message = winMessage_.Get()) message->CloseWindow();
    if (engine::GameObject* celebration = winCelebration_.Get()) engine::Destroy(celebration);
}

void JackPot::ShowWinSymbols(std::string_view winTag, float showTime, std::function<void()> completeCallBack) {
    if (!winSymbols_ || winSymbols_->empty()) {
        if (completeCallBack) completeCallBack();
        return;
    }
    ParallelTween group;
    // The steps keep their own copy of the tag, since the characters behind the view may be gone
    // by the time a step runs.
    const std::string tag(winTag);
    for (const auto& symbolRef : *winSymbols_) {
        group.Add([symbolRef, tag, showTime](TweenCallback done) {
            SlotSymbol* symbol = symbolRef.Get();
            if (!symbol) {
                // A symbol that no longer exists reports itself done, otherwise the group would
                // wait for it and the final callback would not run.
                done();
                return;
            }
            symbol->ShowWinBehavior(tag);
            // This tween has no update callback and serves as a timer: the step ends after
            // showTime, however long the symbol's own animation lasts.
            SimpleTween::Value(symbol->gameObject(), 0.f, 1.f, showTime).AddCompleteCallBack(done);
        });
    }
    group.Start(std::move(completeCallBack));
}

void JackPot::CancelWinSymbolsShow() {
    // Works on the list of the last search, so it has to be called before ClearWin or another
    // SearchWin drops that list.
    if (!winSymbols_) return;
    for (const auto& symbol : *winSymbols_) {
        if (symbol) symbol->CancelWinShow();
    }
}

void JackPot::SetWinSymbolsParticles(bool show) {
    if (!winSymbols_) return;
    engine::GameObject* particles = slot ? slot->particlesStars.Get() : nullptr;
    for (const auto& symbol : *winSymbols_) {
        if (symbol) symbol->ShowParticles(show, particles);
    }
}

std::int64_t JackPot::GetJPAmount(std::string_view machine_id, std::string_view jp_name, std::int64_t defaultValue) {
    // Must be built the same way as Key(), or the lookup misses the stored amount. For a jackpot
    // without a jpName the caller has to pass the object's name.
    const std::string key = std::string(machine_id) + std::string(kKeySeparator) + std::string(jp_name);
    engine::Log::Info(std::string(kLoadLog) + key);
    // Reads storage without needing a JackPot object, so it does not depend on the SaveData
    // setting.
    return std::max(defaultValue, PrefsExtensions::GetLong(key, defaultValue));
}

#include "reward/extensions/christmas/ZyChristmasTaskView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "reward/core/AdModel.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/christmas/ZyChristmasBoxModel.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/core/SDKExtendsReport.h"

ENGINE_REGISTER_COMPONENT(ZyChristmasTaskView)

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// The localised format of a key; the program's own while the language table has none.
std::string Localised(std::string_view key, std::string_view fallback) {
    std::string text = SDKLanguageManager::Ins().GetTextByKey(key);
    return text.empty() ? std::string(fallback) : text;
}

engine::Transform* Child(engine::GameObject* tree, std::string_view name) {
    return tree ? tree->transform()->Find(std::string(name)) : nullptr;
}

}  // namespace

std::string ZyChristmasTaskView::Fill(std::string_view format, std::string_view first, std::string_view second) {
    // One pass over the format: a filled-in value (a server's currency symbol) is never read as a token.
    std::string out;
    std::size_t from = 0;
    while (from < format.size()) {
        const std::size_t at = format.find('{', from);
        if (at == std::string_view::npos) break;
        out.append(format.substr(from, at - from));
        const std::string_view rest = format.substr(at);
        if (rest.starts_with(kFirstToken)) {
            out.append(first);
            from = at + kFirstToken.size();
        } else if (rest.starts_with(kSecondToken)) {
            out.append(second);
            from = at + kSecondToken.size();
        } else {
            out.push_back('{');
            from = at + 1;
        }
    }
    if (from < format.size()) out.append(format.substr(from));
    return out;
}

std::array<int, 3> ZyChristmasTaskView::AmountsOf(std::string_view currency) {
    std::string code(currency);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    if (code == "IDR") return {300000, 750000, 1500000};
    if (code == "BRL") return {10, 25, 50};
    if (code == "THB") return {60, 150, 300};
    if (code == "RUB") return {200, 500, 1000};
    if (code == "NGN") return {800, 2000, 4000};
    return {20, 50, 100};
}

void ZyChristmasTaskView::Start() {
    SDKExtendsReport::Report(kPageShowEvent, std::nullopt);
    const auto& login = FrameConst::loginInfo();
    const std::string symbol = login ? login->accountDto.symbol : std::string();
    _amounts = AmountsOf(login ? login->accountDto.currency : std::string());
    if (rewardText) rewardText->SetText(Fill(kRewardFormat, symbol, std::to_string(_amounts[2])));
    engine::Ref<ZyChristmasTaskView> self(this);
    auto bind = [self](engine::Ref<engine::Button>& button, void (ZyChristmasTaskView::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    bind(closeBtn, &ZyChristmasTaskView::CloseClick);
    bind(nextBtn, &ZyChristmasTaskView::NextClick);
    bind(lastBtn, &ZyChristmasTaskView::LastClick);
    bind(shakeBtn, &ZyChristmasTaskView::ShakeClick);
    bind(videoBtn, &ZyChristmasTaskView::VideoClick);
    ZyChristmasTaskModel& model = ZyChristmasTaskModel::Instance();
    currentIndex = 0;
    if (model.Config) {
        const int count = std::min<int>(kTreeCount, static_cast<int>(model.Config->Trees.size()));
        for (int i = 0; i < count; ++i)
            if (model.Config->Trees[static_cast<std::size_t>(i)].unlockLevel <= model.HasShakeTimes()) currentIndex = i;
    }
    unlockIndex = currentIndex;
    if (treeContent) treeContent->SetAnchoredPosition({kTreeSpacing - kTreeSpacing * currentIndex, kStripY});
    ShowOnly(currentIndex, currentIndex);
    UpdateButtons();
    FlushUI();
    if (toast) yPos = toast->localPosition().y;
}

void ZyChristmasTaskView::ShowOnly(int index, int alsoIndex) {
    // Trees off the page stay inactive; both show while the strip slides.
    for (std::size_t i = 0; i < TreesObj.size(); ++i)
        if (TreesObj[i]) TreesObj[i]->SetActive(static_cast<int>(i) == index || static_cast<int>(i) == alsoIndex);
}

void ZyChristmasTaskView::UpdateButtons() {
    if (nextBtn) nextBtn->gameObject()->SetActive(currentIndex < kTreeCount - 1);
    if (lastBtn) lastBtn->gameObject()->SetActive(currentIndex > 0);
}

void ZyChristmasTaskView::FlushUI() {
    ZyChristmasTaskModel& model = ZyChristmasTaskModel::Instance();
    if (!model.Config || currentIndex >= static_cast<int>(model.Config->Trees.size())) return;
    const ZyChristmasTree& tree = model.Config->Trees[static_cast<std::size_t>(currentIndex)];
    const int has = model.HasShakeTimes();
    if (shakeText) shakeText->SetText(Fill(Localised(kShakeTimesKey, kRemainFormat), std::to_string(model.CanShakeTimes())));
    const bool locked = has < tree.unlockLevel;
    if (tipsText) {
        if (engine::Transform* line = tipsText->transform()->parent()) line->gameObject()->SetActive(locked);
        if (locked)
            tipsText->SetText(Fill(Localised(kUnlockTipKey, kRemainFormat),
                                   Fill(kProgressFormat, std::to_string(has), std::to_string(tree.unlockLevel))));
    }
    if (videoBtn) videoBtn->gameObject()->SetActive(locked && tree.video == 1);
    if (shakeBtn) shakeBtn->gameObject()->SetActive(currentIndex == unlockIndex);
    if (currentIndex >= static_cast<int>(TreesObj.size()) || !TreesObj[static_cast<std::size_t>(currentIndex)]) return;
    engine::GameObject* treeObj = TreesObj[static_cast<std::size_t>(currentIndex)].Get();
    const auto& login = FrameConst::loginInfo();
    const std::string symbol = login ? login->accountDto.symbol : std::string();
    if (engine::Transform* value = Child(treeObj, kValueChild))
        if (auto* text = value->GetComponent<engine::Text>())
            text->SetText(Fill(Localised(kTreeValueKey, kRemainFormat),
                               Fill(kValueFormat, symbol, std::to_string(_amounts[static_cast<std::size_t>(currentIndex)]))));
    if (currentIndex == 0) return;
    if (engine::Transform* lock = Child(treeObj, kLockChild)) lock->gameObject()->SetActive(locked);
    for (std::string_view name : {kShakeChild, kBaseChild})
        if (engine::Transform* part = Child(treeObj, name))
            if (auto* image = part->GetComponent<engine::Image>()) image->color = locked ? kGrey : engine::Color::white();
}

void ZyChristmasTaskView::MoveTo(int from) {
    ShowOnly(currentIndex, from);
    if (!treeContent) return;
    engine::Tweens::Kill(treeContent.Get());
    const engine::Vector2 rest{kTreeSpacing - kTreeSpacing * currentIndex, kStripY};
    engine::Ref<ZyChristmasTaskView> self(this);
    engine::AnchorPosTo(treeContent.Get(), rest, kMoveSeconds).OnComplete([self, rest] {
        if (!self || !self->treeContent) return;
        self->treeContent->SetAnchoredPosition(rest);
        self->ShowOnly(self->currentIndex, self->currentIndex);
    });
}

void ZyChristmasTaskView::NextClick() {
    if (isLockView || currentIndex > kTreeCount - 2) return;
    const int from = currentIndex++;
    UpdateButtons();
    FlushUI();
    SDKExtendsReport::Report(kMoreRewardEvent,
                             SDKExtendsReport::Values{{std::string(kTreeKey), std::to_string(currentIndex + 1)}});
    MoveTo(from);
}

void ZyChristmasTaskView::LastClick() {
    if (isLockView || currentIndex < 1) return;
    const int from = currentIndex--;
    UpdateButtons();
    FlushUI();
    MoveTo(from);
}

void ZyChristmasTaskView::ShakeClick() {
    if (isLockView) return;
    ZyChristmasTaskModel& model = ZyChristmasTaskModel::Instance();
    SDKExtendsReport::Values values{{std::string(kTreeKey), std::to_string(currentIndex + 1)}};
    if (model.CanShakeTimes() < 1) {
        const std::string title = model.Config ? model.Config->title : std::string();
        PopUp(ZyChristmasTaskModel::FormatTitle(title, Fill(kRemainFormat, std::to_string(model.level() - model.currentLevel()))),
              false, kToastSeconds);
        values[std::string(kStatusKey)] = std::string(kNotShakenStatus);
        SDKExtendsReport::Report(kShakeEvent, values);
        return;
    }
    isLockView = true;
    model.SetCanShakeTimes(model.CanShakeTimes() - 1);
    model.SetHasShakeTimes(model.HasShakeTimes() + 1);
    engine::GameObject* treeObj =
        currentIndex < static_cast<int>(TreesObj.size()) ? TreesObj[static_cast<std::size_t>(currentIndex)].Get() : nullptr;
    engine::Ref<engine::Transform> part = Child(treeObj, kShakeChild);
    engine::Ref<ZyChristmasTaskView> self(this);
    auto done = [self, part] {
        if (part) engine::Tweens::Kill(part.Get());
        if (!self) return;
        self->isLockView = false;
        ZyChristmasTaskModel& m = ZyChristmasTaskModel::Instance();
        const int next = self->currentIndex + 1;
        if (m.Config && next < kTreeCount && next < static_cast<int>(m.Config->Trees.size()) &&
            m.HasShakeTimes() >= m.Config->Trees[static_cast<std::size_t>(next)].unlockLevel) {
            self->unlockIndex = next;
            self->NextClick();
        } else {
            self->FlushUI();
        }
        ZyChristmasBoxModel::Instance().Show(nullptr);
    };
    if (part) {
        const engine::Vector3 start = part->localEulerAngles();
        engine::Sequence shake = engine::Tweens::Sequence();
        shake.Append(engine::LocalRotateTo(part.Get(), start + engine::Vector3{0, 0, kShakeAngle}, 0.2f));
        shake.Append(engine::LocalRotateTo(part.Get(), start + engine::Vector3{0, 0, -kShakeAngle}, 0.4f));
        shake.Append(engine::LocalRotateTo(part.Get(), start, 0.2f));
        shake.SetTarget(part.Get());
        shake.OnComplete(done);
    } else {
        done();
    }
    values[std::string(kStatusKey)] = std::string(kShakenStatus);
    SDKExtendsReport::Report(kShakeEvent, values);
}

void ZyChristmasTaskView::VideoClick() {
    SDKExtendsReport::Report(kUnlockEvent, std::nullopt);
    engine::Ref<ZyChristmasTaskView> self(this);
    auto unlock = [self] {
        if (self) self->isLockView = false;
    };
    AdModel::Callbacks callbacks = AdModel::WatchedCallbacks(unlock, [self](bool watched) {
        if (!self) return;
        self->isLockView = false;
        if (!watched) return;
        ZyChristmasTaskModel& model = ZyChristmasTaskModel::Instance();
        if (!model.Config || self->currentIndex >= static_cast<int>(model.Config->Trees.size())) return;
        model.SetHasShakeTimes(model.Config->Trees[static_cast<std::size_t>(self->currentIndex)].unlockLevel);
        self->unlockIndex = self->currentIndex;
        self->FlushUI();
    });
    AdModel::Play(kPlacement, AdType::reward, BannerType::size_smart, std::move(callbacks));
}

void ZyChristmasTaskView::CloseClick() { Close(); }

void ZyChristmasTaskView::PopUp(const std::string& text, bool flip, float duration) {
    if (!toast || !contentText || !canvasGroup) return;
    if (std::fabs(yPos - kUnmeasured) < 0.001f) yPos = toast->localPosition().y;
    contentText->SetText(text);
    engine::Ref<ZyChristmasTaskView> self(this);
    if (gameObject()->activeInHierarchy()) StartCoroutine(Relayout(self));
    if (running) return;
    running = true;
    canvasGroup->alpha = 0.f;
    const float y = flip ? -yPos : yPos;
    engine::Vector3 at = toast->localPosition();
    at.y = y - kRise;
    toast->SetLocalPosition(at);
    engine::FadeTo(canvasGroup.Get(), 1.f, kFadeSeconds);
    engine::LocalMoveYTo(toast.Get(), y, kFadeSeconds);
    StartCoroutine(ToastOut(self, duration));
}

engine::Routine ZyChristmasTaskView::Relayout(engine::Ref<ZyChristmasTaskView> view) {
    auto* group = view->contentText->transform()->parent()
                      ? view->contentText->transform()->parent()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()
                      : nullptr;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> layout(group);
    if (layout) layout->spacing = 0.f;
    co_await engine::NextFrame{};
    if (layout) layout->spacing = 1.f;
}

engine::Routine ZyChristmasTaskView::ToastOut(engine::Ref<ZyChristmasTaskView> view, float duration) {
    co_await engine::WaitForSeconds(duration);
    if (!view || !view->toast || !view->canvasGroup) co_return;
    const float y = view->toast->localPosition().y;
    engine::FadeTo(view->canvasGroup.Get(), 0.f, kFadeSeconds);
    engine::LocalMoveYTo(view->toast.Get(), y + kRise, kFadeSeconds);
    co_await engine::WaitForSeconds(kFadeSeconds);
    if (view) view->running = false;
}

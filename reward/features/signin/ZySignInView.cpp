/*
 * Fills the calendar's rows, runs the daily claim and keeps the view locked while a claim is open.
 * Awake looks up the parts of each row under this transform and stores them in items; Start wires
 * the buttons and calls UpdateView, which paints the rows from SignInModel's config. GetReward
 * locks the view, then starts a timeout and the model's request side by side; whichever ends first
 * releases the lock through EndClaim. The counter claims_ decides which end still counts, and
 * CloseView does nothing while isLockView is set.
 */
#include "reward/features/signin/ZySignInView.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AudioManager.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/NetUtils.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKResConfig.h"
#include "reward/core/views/ZyToastView.h"

ENGINE_REGISTER_COMPONENT(ZySignInView)

namespace {

// Gives an empty Ref when the row, the child or the component is missing, so Awake can go on with
// an incomplete row.
template <class T>
engine::Ref<T> Child(engine::Transform* day, std::string_view path) {
    engine::Transform* found = day ? day->Find(path) : nullptr;
    return engine::Ref<T>(found ? found->GetComponent<T>() : nullptr);
}

engine::Ref<engine::GameObject> ChildObject(engine::Transform* day, std::string_view path) {
    engine::Transform* found = day ? day->Find(path) : nullptr;
    return engine::Ref<engine::GameObject>(found ? found->gameObject() : nullptr);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void ZySignInView::Awake() {
    const std::string format = SDKLanguageManager::Ins().GetTextByKey(kDayFormatKey);
    for (int i = 1; i <= SignInModel::kDays; ++i) {
        // Rows are named from 1 but stored from 0: Days/Day3 goes to items[2].
        SignItem& item = items[static_cast<std::size_t>(i - 1)];
        engine::Transform* day = transform()->Find(std::string(kDayPrefix) + std::to_string(i));
        item.transform = engine::Ref<engine::Transform>(day);
        item.coinIcon = Child<engine::Image>(day, kCoinIconPath);
        item.amoutText = Child<engine::Text>(day, kAmountPath);
        item.mask = ChildObject(day, kMaskPath);
        item.signedIcon = ChildObject(day, kSignedPath);
        item.signEffect = ChildObject(day, kEffectPath);
        item.dayText = Child<engine::Text>(day, kDayTextPath);
        if (engine::Text* label = item.dayText.Get()) {
            label->alignment = engine::TextAnchor::MiddleCenter;
            // Without a format the label is the bare number; with "Day {0}" the third row reads
            // "Day 3". Only the first placeholder is replaced.
            std::string text = format.empty() ? std::to_string(i) : format;
            if (const std::size_t at = text.find(kDayPlaceholder); at != std::string::npos)
                text.replace(at, kDayPlaceholder.size(), std::to_string(i));
            label->SetText(text);
        }
        SetShown(ChildObject(day, kHiddenPath), false);
    }
    // A key the table lacks leaves the authored text in place.
    auto localise = [this](std::string_view path, std::string_view key, std::string_view fill) {
        engine::Transform* found = transform()->Find(path);
        engine::Text* label = found ? found->GetComponent<engine::Text>() : nullptr;
        std::string text = SDKLanguageManager::Ins().GetTextByKey(key);
        if (!label || text.empty()) return;
        if (const std::size_t at = text.find(kDayPlaceholder); !fill.empty() && at != std::string::npos)
            text.replace(at, kDayPlaceholder.size(), fill);
        label->SetText(text);
    };
    localise(kTitlePath, kTitleKey, {});
    localise(kTipPath, kTipKey, kTipFill);
}

void ZySignInView::Start() {
    // The listeners hold a Ref and look the view up at each click, so a click after the view is
    // gone does nothing.
    engine::Ref<ZySignInView> self(this);
    if (engine::Button* close = closeBtn.Get())
        close->onClick.AddListener([self] {
            if (ZySignInView* view = self.Get()) view->CloseView();
        });
    if (ButtonCustom* get = getBtn.Get()) {
        get->isOpenClickScale = true;
        get->onClick.AddListener([self] {
            if (ZySignInView* view = self.Get()) view->GetReward();
        });
    }
    UpdateView();
}

void ZySignInView::UpdateView() {
    SignInModel& model = SignInModel::Instance();
    if (engine::Button* get = getBtn.Get()) {
        get->gameObject()->SetActive(!model.IsUpLimit());
        if (auto* rect = dynamic_cast<engine::RectTransform*>(get->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    const QoSignConfig& config = model.config;
    // Days beyond the calendar's seven have no row.
    const std::size_t days = std::min(config.awards.size(), items.size());
    for (std::size_t i = 0; i < days; ++i) {
        const QoAward& award = config.awards[i];
        SignItem& item = items[i];
        NetUtils::SetCurrencyIcon(item.coinIcon.Get(), award.sysCode, award.sysIcon);
        if (engine::Text* amount = item.amoutText.Get()) amount->SetText(DoubleExtensions::ToCurrencyString(award.amount, true));
        // currentDay counts from 0 like the index. With currentDay 2 and checkedToday 0, items 0
        // and 1 are masked and signed, item 2 glows and the rest stay plain; once checkedToday is
        // 1, item 2 is masked too and its effect goes off.
        const int day = static_cast<int>(i);
        const bool past = day < config.currentDay;
        const bool today = day == config.currentDay;
        const bool signedDay = past || (today && config.checkedToday == 1);
        SetShown(item.mask, signedDay);
        SetShown(item.signedIcon, signedDay);
        SetShown(item.signEffect, today && config.checkedToday == 0);
    }
}

void ZySignInView::GetReward() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(SoundNameName(SoundName::GameEnsure), 1.f);
    if (isLockView) return;
    SignInModel& model = SignInModel::Instance();
    model.ReportEvent_spinClick();
    if (model.config.checkedToday == 1) {
        ZyToastView::Show(SDKLanguageManager::Ins().GetTextByKey(kClaimedKey), false, kToastSeconds);
        return;
    }
    // Lock and number are set before the request goes out, so an answer that comes at once still
    // finds its own claim to end.
    isLockView = true;
    const int claim = ++claims_;
    engine::Ref<ZySignInView> self(this);
    StartCoroutine(ClaimTimeout(claim));
    // Success repaints even when the timeout has already ended the claim, so a late one still
    // shows in the rows; failure only releases the lock.
    model.ReqFinished(
        [self, claim] {
            if (ZySignInView* view = self.Get()) {
                view->EndClaim(claim);
                view->UpdateView();
            }
        },
        [self, claim] {
            if (ZySignInView* view = self.Get()) view->EndClaim(claim);
        });
}

void ZySignInView::EndClaim(int claim) {
    // With claims_ at 0 the first claim gets 1; its answer raises claims_ to 2, and the timeout
    // waking later with 1 no longer matches.
    if (claim != claims_) return;
    ++claims_;  // the claim's other ends (its timeout or a late answer) now do nothing
    isLockView = false;
}

engine::Routine ZySignInView::ClaimTimeout(int claim) {
    co_await engine::WaitForSecondsRealtime{kClaimTimeout};
    // Checked here as well because EndClaim gives no result: without this an answered claim would
    // still show the timeout toast.
    if (claim != claims_) co_return;
    EndClaim(claim);
    GameLog::Log(kTimeoutLog);
    ZyToastView::Show(SDKLanguageManager::Ins().GetTextByKey(kTimeoutKey), false, kToastSeconds);
}

void ZySignInView::CloseView() {
    if (isLockView) return;
    Destroy();
    ReportEvent_pageQuitClick();
}

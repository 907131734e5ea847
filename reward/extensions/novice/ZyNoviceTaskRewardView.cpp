/*
 * Shows the new-user envelope's amount and carries out the player's choice. Start takes the
 * envelope from the novice model's commonData, or else the one given to Show, and keeps it in the
 * static withdrawAmount. Withdraw then branches on the reward type: a cash envelope opens the
 * withdraw view and finishes in OnWithdrawSuccess, any other opens the points mall and closes the
 * page. Because withdrawAmount is static it outlives the page, which lets both branches still look
 * at the advert flag after or during closing.
 */
#include "reward/extensions/novice/ZyNoviceTaskRewardView.h"

#include <any>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "reward/core/AdModel.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyNoviceTaskRewardView)

std::optional<ZyNewUserAmount> ZyNoviceTaskRewardView::withdrawAmount;

namespace {

// Static state survives an engine reset, so this hook, registered once during static
// initialisation, clears the envelope left from the run before.
const bool kResetHook = [] {
    engine::Engine::AddResetHook([] { ZyNoviceTaskRewardView::withdrawAmount.reset(); });
    return true;
}();

}  // namespace

void ZyNoviceTaskRewardView::Show(const ZyNewUserAmount& amount) {
    withdrawAmount = amount;
    SDKUIManager::Instance().ShowView(ExtendsSceneType::NoviceTaskReward, nullptr);
}

double ZyNoviceTaskRewardView::ShownAmount(const ZyNewUserAmount& amount) {
    if (amount.rewardType != kCashReward) return amount.cash;
    // A rate of 0 would show an endless amount.
    const auto& info = UserScoreStore::scoreInfo();
    // With cash 5000 and a rate of 1000 the page shows 5. Only the shown figure is divided;
    // Withdraw passes the undivided cash on.
    return info && info->rate > 0 ? amount.cash / info->rate : amount.cash;
}

void ZyNoviceTaskRewardView::Awake() {
    engine::Ref<ZyNoviceTaskRewardView> self(this);
    // The listeners hold a Ref and look the view up on each click, so a click that arrives after
    // the page is destroyed does nothing. A button missing from the prefab is skipped.
    auto bind = [self](engine::Button* button, void (ZyNoviceTaskRewardView::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (ZyNoviceTaskRewardView* view = self.Get()) (view->*action)();
            });
    };
    bind(withdrawBtn.Get(), &ZyNoviceTaskRewardView::OnWithdrawClick);
    bind(noThanksBtn.Get(), &ZyNoviceTaskRewardView::OnNoThanksBtnClick);
    bind(closeBtn.Get(), &ZyNoviceTaskRewardView::CloseView);
}

void ZyNoviceTaskRewardView::Start() {
    // The model's envelope wins; a page shown without one keeps what Show was given.
    if (const auto* envelope = std::any_cast<ZyNewUserAmount>(&NoviceTaskModel::Instance().commonData))
        withdrawAmount = *envelope;
    const ZyNewUserAmount amount = withdrawAmount.value_or(ZyNewUserAmount{});
    const bool cash = amount.rewardType == kCashReward;
    if (engine::Text* text = amountText.Get()) {
        std::string shown;
        if (cash && FrameConst::loginInfo()) shown = FrameConst::loginInfo()->accountDto.symbol;
        shown += DoubleExtensions::ToCurrencyString(ShownAmount(amount), true);
        text->SetText(shown);
    }
    if (engine::Button* button = noThanksBtn.Get()) {
        // Only a cash envelope offers the refusal button. It is hidden by a scale of 0, so the
        // object itself stays active.
        const float scale = cash ? 1.f : 0.f;
        button->transform()->SetLocalScale({scale, scale, scale});
    }
    // The turn loops without end, which is why OnDestroy has to kill it by the same transform.
    if (engine::Transform* turning = light.Get()) {
        engine::RotateTo(turning, {0.f, 0.f, kLightTurnDegrees}, kLightTurnSeconds, engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_page_show, std::nullopt);
}

void ZyNoviceTaskRewardView::OnDestroy() {
    if (engine::Transform* turning = light.Get()) engine::Tweens::Kill(turning);
}

void ZyNoviceTaskRewardView::OnNoThanksBtnClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_close, std::nullopt);
    CloseView();
}

void ZyNoviceTaskRewardView::CloseView() {
    if (isLockView) return;
    Destroy();
}

void ZyNoviceTaskRewardView::PlayVideo() {
    AdModel::Play(kPlacement, AdType::reward, BannerType::size_smart, AdModel::Callbacks{});
}

void ZyNoviceTaskRewardView::Withdraw() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_click, std::nullopt);
    if (!withdrawAmount) return;
    if (withdrawAmount->rewardType == kCashReward) {
        // The page stays open behind the withdraw view and closes only on success, so a player who
        // backs out can try again.
        ZyWithdrawInfo info;
        info.amount = withdrawAmount->cash;
        info.type = ZyWithdrawType::new_user_envelope;
        info.id = 1;
        engine::Ref<ZyNoviceTaskRewardView> self(this);
        // The payment is reported even when the page was closed meanwhile.
        ZyWithdrawView::ShowView(info, [self] { OnWithdrawSuccess(self.Get()); });
        return;
    }
    ZyPointsMallModel::Instance().Show(nullptr);
    const bool video = withdrawAmount->video == kWithVideo;
    CloseView();
    if (video) {
        // Cleared before the advert starts, so the stored envelope does not ask for it a second
        // time.
        withdrawAmount->video = 0;
        PlayVideo();
    }
}

// Static because view may be null by now: the reports, the mall's reset and the advert do not
// depend on the page, only the closing does.
void ZyNoviceTaskRewardView::OnWithdrawSuccess(ZyNoviceTaskRewardView* view) {
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_success, std::nullopt);
    SDKExtendsAttrReport::Report(SDKExtendsReportAttrEvent::novice_task_withdraw_success, std::nullopt);
    ZyPointsMallModel::Instance().newUserAmount.reset();
    const bool video = withdrawAmount && withdrawAmount->video == kWithVideo;
    if (view) view->CloseView();
    if (video) PlayVideo();
}

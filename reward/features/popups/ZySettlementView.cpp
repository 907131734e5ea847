/*
 * Drives the settlement popup from the shared SettlementModel state: it draws the amounts, then
 * lets the get button either double the award or leave. A double runs as a chain of callbacks,
 * from rewarded advert to server request to redraw, with isLockView held so a second get tap
 * cannot start another chain. Leaving goes through CloseView, which may play an interstitial
 * first, and ends in DestroySelf, where the model's close callback fires.
 */
#include "reward/features/popups/ZySettlementView.h"

#include <memory>
#include <string>

#include "engine/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/AudioManager.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/SDKReport.h"
#include "reward/core/views/SDKResConfig.h"
#include "reward/features/popups/SettlementModel.h"

ENGINE_REGISTER_COMPONENT(ZySettlementView)

namespace {

void PlaySound(SoundName name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(SoundNameName(name), 1.f);
}

}  // namespace

void ZySettlementView::Awake() {
    // The listeners hold a Ref instead of a raw this and look it up on each tap, so a tap that
    // arrives after the view is gone does nothing.
    engine::Ref<ZySettlementView> self(this);
    if (ButtonCustom* get = getBtn.Get()) {
        get->isOpenClickScale = true;
        get->onClick.AddListener([self] {
            if (ZySettlementView* view = self.Get()) view->GetAward();
        });
    }
    if (engine::Button* close = closeBtn.Get())
        close->onClick.AddListener([self] {
            SettlementModel::ReportEvent_rewardButtomClick(true);
            if (ZySettlementView* view = self.Get()) view->CloseView();
        });
    Layout(false);
}

void ZySettlementView::Layout(bool success) {
    // Runs before the data check, so the buttons are set even when there is no settlement data to
    // print. The settle sound at the end plays only with data, and again on the redraw after a
    // double.
    UpdatePlayBtn(SettlementModel::CanDouble(), success);
    const auto& data = SettlementModel::Data();
    if (!data) return;
    const double amount = data->award ? data->award->amount : 0;
    const double balance = data->userCoin ? data->userCoin->coin : 0;
    if (engine::Text* text = awardTxt.Get()) text->SetText(DoubleExtensions::ToCurrencyString(amount, true));
    if (engine::Text* text = balanceTxt.Get()) text->SetText(DoubleExtensions::ToCurrencyString(balance, true));
    if (data->award) NetUtils::SetCurrencyIcon(awardIcon.Get(), data->award->sysCode, data->award->sysIcon);
    PlaySound(SoundName::GameSettle);
}

void ZySettlementView::UpdatePlayBtn(bool isPlay, bool success) {
    if (engine::GameObject* icon = playIcon.Get()) icon->SetActive(isPlay);
    if (engine::GameObject* icon = doubleIcon.Get()) icon->SetActive(isPlay);
    // The separate close button appears only while a double is still on offer: isPlay true with
    // success false shows it, any other pair hides it. The get button is then the way out, because
    // GetAward closes the view when CanDouble is false.
    if (engine::Button* close = closeBtn.Get()) close->gameObject()->SetActive(isPlay && !success);
    // Switching the icons changes what the button row contains, so its layout is rebuilt at once.
    // The cast yields null for a missing or plain Transform, and the rebuild is skipped.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(getLayout.Get()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ZySettlementView::GetAward() {
    PlaySound(SoundName::GameEnsure);
    // Checked after the click sound but before the report, so a tap on a locked view is heard yet
    // neither reported nor acted on.
    if (isLockView) return;
    SettlementModel::ReportEvent_rewardButtomClick(false);
    if (!SettlementModel::CanDouble()) {
        CloseView();
        return;
    }
    // Taken before the advert starts and held until the server answers. Each ending handled here
    // must release it, or the get button stays dead.
    isLockView = true;
    engine::Ref<ZySettlementView> self(this);
    auto unlock = [self] {
        if (ZySettlementView* view = self.Get()) view->isLockView = false;
    };
    AdModel::Callbacks callbacks = AdModel::WatchedCallbacks(unlock, [self, unlock](bool watched) {
        ZySettlementView* view = self.Get();
        if (!view) return;
        if (!watched) {
            GameLog::Log(kSkippedLog);
            unlock();
            return;
        }
        // Starts the clock for TrackDoubleReward, which receives the seconds from the watched
        // advert to the successful reply, on unscaled time so that a changed game time scale does
        // not distort it.
        view->adClosedAt_ = engine::Time::unscaledTime();
        SettlementModel::ReqDouble(
            [self] {
                if (ZySettlementView* shown = self.Get()) {
                    SDKReport::TrackDoubleReward(engine::Time::unscaledTime() - shown->adClosedAt_,
                                                 FrameConst::StaticName(SettlementModel::sceneType));
                    shown->DoubleReqSuccess();
                }
            },
            [self](const std::string& message) {
                ZySettlementView* shown = self.Get();
                if (!shown) return;
                if (message == SettlementModel::kNoMoreDouble) {
                    // The server allows no further double, so the local award is marked the same
                    // way before the redraw, and success = true hides the close button.
                    // DoubleReqFail below still runs to unlock.
                    if (auto& data = SettlementModel::Data(); data && data->award) data->award->doubles = 0;
                    shown->Layout(true);
                }
                shown->DoubleReqFail();
            });
    });
    AdModel::Play(SceneTypeName(SettlementModel::sceneType), AdType::reward, BannerType::size_smart,
                  std::move(callbacks));
}

void ZySettlementView::DoubleReqSuccess() {
    Layout(true);
    isLockView = false;
}

void ZySettlementView::CloseView() {
    const auto& data = SettlementModel::Data();
    // The interstitial plays only when the data asks for it with the value 1 and no double was
    // taken; a player who already watched the rewarded advert leaves directly.
    if (!data || !data->ads || data->ads->interstitial != 1 || SettlementModel::isGetDoubleAward) {
        DestroySelf();
        return;
    }
    isLockView = true;
    engine::Ref<ZySettlementView> self(this);
    auto destroy = [self] {
        if (ZySettlementView* view = self.Get()) view->DestroySelf();
    };
    AdModel::Callbacks callbacks;
    // Failure to load, failure to show and a normal close all destroy the view, so a missing
    // advert cannot trap the player in the locked popup.
    callbacks[adCallbackType::loadFail] = destroy;
    callbacks[adCallbackType::willShowFail] = destroy;
    callbacks[adCallbackType::close] = destroy;
    AdModel::Play(SceneTypeName(SettlementModel::sceneType), AdType::Interstitial, BannerType::size_smart,
                  std::move(callbacks));
}

void ZySettlementView::DestroySelf() {
    Destroy();
    SettlementModel::closeCallback().Invoke();
}

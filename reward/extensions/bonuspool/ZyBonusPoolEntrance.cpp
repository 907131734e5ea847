/*
 * Keeps the entrance button in step with two sources: score events, which move the bonus total,
 * and configurations, which restart the countdown. FlushUI decides visibility and then requests a
 * configuration, whose reply syncs the clock before the countdown is measured on it. Update
 * animates the total and ticks the countdown, and the midnight step tries the daily page again.
 * The callbacks hold a Ref to the component and do nothing once it is gone.
 */
#include "reward/extensions/bonuspool/ZyBonusPoolEntrance.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/TimeMgr.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "shell/GameUtil.h"

ENGINE_REGISTER_COMPONENT(ZyBonusPoolEntrance)

void ZyBonusPoolEntrance::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<ZyBonusPoolEntrance> self(this);
        button->onClick.AddListener([self] {
            if (auto* entrance = self.Get()) entrance->OpenBonusPool();
        });
    }
    FlushUI();
}

void ZyBonusPoolEntrance::OnEnable() {
    engine::Ref<ZyBonusPoolEntrance> self(this);
    scoreSub_ = UserScoreStore::scoreListener().SubscribeScoped([self](double coin, double total) {
        if (auto* entrance = self.Get()) entrance->DiamondCurrencyUpdate(coin, total);
    });
    infoSub_ = ZyBonusPoolModel::infoSyncListener().SubscribeScoped([self](const ZyAdRebateCoinInfo& value) {
        if (auto* entrance = self.Get()) entrance->UpdateInfo(value);
    });
}

void ZyBonusPoolEntrance::OnDisable() {
    // Replacing the scoped handles with empty ones ends the subscriptions; OnEnable makes new
    // ones.
    scoreSub_ = {};
    infoSub_ = {};
}

void ZyBonusPoolEntrance::FlushUI() {
    const auto& login = FrameConst::loginInfo();
    if (!login) return;
    const int balance = login->configDto.gameScenesMap.Balance;
    auto* button = GetComponent<engine::Button>();
    // The button starts locked and only Balance 1 unlocks it. With the scene switch on, Balance 2
    // shows it locked and 0 hides it.
    if (button) button->interactable = false;
    if (balance == 2) {
        SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_entrance_show, std::nullopt);
    } else if (balance == 1) {
        if (button) button->interactable = true;
        SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_entrance_show, std::nullopt);
    }
    const bool active = ZySDKExtends::SceneEntrance(ExtendsSceneType::BonusPool) && balance != 0;
    gameObject()->SetActive(active);
    if (!active) return;
    if (auto* text = bonusTxt.Get()) text->SetText(DoubleExtensions::ToCurrencyString(UserScoreStore::GetTotalBonus(), true));
    // The countdown stays hidden until a reply tells whether one is due.
    ShowFrame(false);
    engine::Ref<ZyBonusPoolEntrance> self(this);
    ZyBonusPoolModel::Instance().ReqConfig(
        [self](const ZyAdRebateCoinInfo& value) {
            auto* entrance = self.Get();
            if (!entrance) return;
            entrance->info = value;
            // The clock is set from the reply first, because ResetTime measures the time to
            // midnight on it.
            TimeMgr::Instance().SyncTime(value.curTime);
            entrance->ResetTime();
            if (TimeMgr::Instance().IsFirstDay(value.curTime, value.isLocalZone)) entrance->AutoShow();
        },
        nullptr);
}

void ZyBonusPoolEntrance::ShowFrame(bool shown) {
    auto* text = timeTex.Get();
    if (!text) return;
    engine::Transform* parent = text->transform()->parent();
    (parent ? parent->gameObject() : text->gameObject())->SetActive(shown);
}

void ZyBonusPoolEntrance::ResetTime() {
    if (!info) return;
    if (ZyBonusPoolModel::IsWithdrawable(*info)) {
        // Tick does nothing at 0, so neither the countdown nor its midnight page runs while a
        // bonus can be withdrawn.
        countdown.updateTime = 0;
        ShowFrame(false);
        return;
    }
    // At 23:50:00 in the chosen zone this gives 600.
    countdown.updateTime = DailyCountdown::SecondsToMidnight(info->isLocalZone);
    ShowFrame(true);
}

void ZyBonusPoolEntrance::AutoShow() {
    if (!info) return;
    // Checking the stamp also stores it, so a second call on the same day ends here, whether a
    // reply or the midnight step made it.
    if (!DailyCountdown::TakeDailyStamp(kAutoShowDayKey, info->isLocalZone)) return;
    ZyBonusPoolModel::Instance().Show(*info, nullptr);
    SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_auto_pageshow, std::nullopt);
}

void ZyBonusPoolEntrance::OpenBonusPool() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_entrance_click, std::nullopt);
    if (GameUtil* util = GameUtil::Instance()) util->HideGuideMask();
    ZyBonusPoolModel::Instance().Show(nullptr);
}

void ZyBonusPoolEntrance::UpdateInfo(const ZyAdRebateCoinInfo& value) {
    info = value;
    ResetTime();
}

void ZyBonusPoolEntrance::DiamondCurrencyUpdate(double, double total) {
    if (auto* text = bonusTxt.Get()) text->SetText(DoubleExtensions::ToCurrencyString(total, true));
    // This is the target of the count: the next Update finds it different from bonusOrig and
    // starts the tween.
    bonus = total;
}

void ZyBonusPoolEntrance::Update() {
    if (bonusOrig != bonus) {
        engine::Ref<engine::Text> text = bonusTxt;
        engine::Tweens::Float(static_cast<float>(bonusOrig), static_cast<float>(bonus), kBonusTweenSeconds,
                              [text](float value) {
                                  if (auto* t = text.Get()) t->SetText(DoubleExtensions::ToCurrencyString(value, true));
                              })
            .SetEase(engine::Ease::Linear)
            .SetTarget(bonusTxt.Get());
        // Moving bonusOrig at once starts one tween per change; left behind, it would start
        // another on every frame.
        bonusOrig = bonus;
    }
    const DailyCountdown::Step step = countdown.Tick(engine::Time::deltaTime());
    if (step == DailyCountdown::Step::None) return;
    // The text changes only on a step: 10.0 seconds left become 9.2 and read 00:00:09. At the
    // midnight step updateTime is already back at a full day, so 0 is passed to mark the end.
    if (auto* text = timeTex.Get()) text->SetText(DailyCountdown::FormatSpan(step == DailyCountdown::Step::Midnight ? 0 : countdown.updateTime));
    if (step == DailyCountdown::Step::Midnight) AutoShow();
}

void ZyBonusPoolEntrance::OnApplicationFocus(bool hasFocus) {
    // The countdown advances by frame time alone, so it is measured again from the clock when the
    // app regains focus.
    if (hasFocus) ResetTime();
}

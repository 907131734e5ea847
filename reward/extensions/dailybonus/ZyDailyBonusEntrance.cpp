/*
 * Drives the daily bonus button, which shows either a marker or a countdown. Awake hooks the click
 * and FlushUI requests the configuration; its reply is kept in info and may open the page. Updates
 * from the model reach UpdateInfo while the component is enabled, and ResetTime then picks marker
 * or countdown. Update advances the countdown and tries to open the page at midnight.
 */
#include "reward/extensions/dailybonus/ZyDailyBonusEntrance.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "reward/core/TimeMgr.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"

ENGINE_REGISTER_COMPONENT(ZyDailyBonusEntrance)

void ZyDailyBonusEntrance::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<ZyDailyBonusEntrance> self(this);
        button->onClick.AddListener([self] {
            if (auto* entrance = self.Get()) entrance->OpenView();
        });
    }
    FlushUI();
}

void ZyDailyBonusEntrance::OnEnable() {
    engine::Ref<ZyDailyBonusEntrance> self(this);
    infoSub_ = ZyDailyBonusModel::infoSyncListener().SubscribeScoped([self](const ZyDailyBonusConfigModel& value) {
        if (auto* entrance = self.Get()) entrance->UpdateInfo(value);
    });
}

// Assigning an empty subscription drops the one made in OnEnable, so a disabled button gets no
// more updates.
void ZyDailyBonusEntrance::OnDisable() { infoSub_ = {}; }

void ZyDailyBonusEntrance::FlushUI() {
    const bool active = ZySDKExtends::SceneEntrance(ExtendsSceneType::DailyBonus);
    gameObject()->SetActive(active);
    if (!active) return;
    SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_icon_show, std::nullopt);
    // Hidden until ResetTime has data to choose between countdown and marker.
    if (auto* text = timeTex.Get()) text->gameObject()->SetActive(false);
    engine::Ref<ZyDailyBonusEntrance> self(this);
    ZyDailyBonusModel::Instance().ReqConfig(
        [self](const ZyDailyBonusConfigModel& value) {
            auto* entrance = self.Get();
            if (!entrance) return;
            entrance->info = value;
            // The clock is set from the server's time before the day test that may open the page.
            TimeMgr::Instance().SyncTime(value.curTime);
            if (TimeMgr::Instance().IsFirstDay(value.curTime, value.isLocalZone)) entrance->AutoShow();
        },
        nullptr);
}

// Countdown and marker exclude each other; a reference that is not set is skipped.
void ZyDailyBonusEntrance::ShowCountdown(bool shown) {
    if (auto* text = timeTex.Get()) text->gameObject()->SetActive(shown);
    if (auto* marker = tips.Get()) marker->SetActive(!shown);
}

void ZyDailyBonusEntrance::ResetTime() {
    // Without data the display stays as it is.
    if (!info) return;
    // Nothing left today (the marker uses any positive bonus, not the minimum).
    if (info->isTakeEnvelope == 1 && (info->isTakeBonus == 1 || info->dailyBonusAmount <= 0)) {
        countdown.updateTime = DailyCountdown::SecondsToMidnight(info->isLocalZone);
        ShowCountdown(true);
        return;
    }
    countdown.updateTime = 0;
    ShowCountdown(false);
}

void ZyDailyBonusEntrance::AutoShow() {
    if (!info) return;
    // Tested after info, so a call without data does not reach the day's stamp.
    if (!DailyCountdown::TakeDailyStamp(kAutoShowDayKey, info->isLocalZone)) return;
    // Hands over the stored data, unlike a click, which passes none.
    ZyDailyBonusModel::Instance().Show(*info, nullptr);
    SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_auto_pageshow, std::nullopt);
}

void ZyDailyBonusEntrance::OpenView() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Dailybonus_icon_click, std::nullopt);
    ZyDailyBonusModel::Instance().Show(nullptr);
}

void ZyDailyBonusEntrance::UpdateInfo(const ZyDailyBonusConfigModel& value) {
    info = value;
    ResetTime();
}

void ZyDailyBonusEntrance::Update() {
    const DailyCountdown::Step step = countdown.Tick(engine::Time::deltaTime());
    if (step == DailyCountdown::Step::None) return;
    // At midnight the text is written as zero whatever the countdown then holds.
    if (auto* text = timeTex.Get())
        text->SetText(DailyCountdown::FormatSpan(step == DailyCountdown::Step::Midnight ? 0 : countdown.updateTime));
    if (step == DailyCountdown::Step::Midnight) AutoShow();
}

void ZyDailyBonusEntrance::OnApplicationFocus(bool hasFocus) {
    // Sets the span to midnight afresh on return, instead of relying on the frame times summed so
    // far.
    if (hasFocus) ResetTime();
}

/*
 * Decides whether the newcomer button is visible and keeps its countdown and tips current. FlushUI
 * hides the button, checks the stored state and the scene gate, then uses the known task or
 * requests it; CheckEntrance fills the texts and shows the button only if time is left. Between
 * OnEnable and OnDisable it follows new task data and counter changes, and Update counts down to
 * the end of the programme. RefreshData aligns the task's rows with UserScoreStore before the
 * claim tip is worked out, because that tip reads the store.
 */
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "foundation/text/NumberFormatter.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/TrackModel.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareModel.h"

ENGINE_REGISTER_COMPONENT(ZyNewcomerWelfareEntrance)

namespace {
std::string Symbol() {
    const auto& login = FrameConst::loginInfo();
    return login ? login->accountDto.symbol : std::string();
}
std::string Plain(double value) { return NumberFormatter::Format(value); }
}  // namespace

std::int32_t ZyNewcomerWelfareEntrance::NewcomerWelfareGuide() { return engine::Prefs::GetInt(kGuideKey, kNotStarted); }

void ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(std::int32_t state) { engine::Prefs::SetInt(kGuideKey, state); }

// Example for day 2 with unclaimed rows of known codes: a day 1 row worth 0.5 with counter 3 of 3
// counts, a day 2 row with 4 of 5 does not, and a finished day 3 row waits for its day. The sum is
// 0.5.
double ZyNewcomerWelfareEntrance::TipSum(const ZynewcomerTask& value, int currentDay) {
    double sum = 0;
    for (const ZyNewcomerTaskItem& item : value.taskList)
        if (item.taked == 0 && item.day <= currentDay && UserScoreStore::IsTaskTypeCode(item.gameCode) &&
            UserScoreStore::GetNewcomerWelfareData(item.gameCode) >= item.levels)
            sum += item.amount;
    return sum;
}

void ZyNewcomerWelfareEntrance::Awake() {
    instance_ = this;
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<ZyNewcomerWelfareEntrance> self(this);
        button->onClick.AddListener([self] {
            if (auto* entrance = self.Get()) entrance->OpenBonusPool();
        });
    }
}

// The subscriptions last only while the button is enabled, so changes made while it is hidden are
// picked up by the refresh in CheckEntrance.
void ZyNewcomerWelfareEntrance::OnEnable() {
    engine::Ref<ZyNewcomerWelfareEntrance> self(this);
    infoSub_ = ZyNewcomerWelfareTaskModel::infoSyncListener().SubscribeScoped([self](const ZynewcomerTask& value) {
        if (auto* entrance = self.Get()) entrance->RefreshData(value);
    });
    dataSub_ = ZyNewcomerWelfareTaskModel::NewcomerWelfareDataListener().SubscribeScoped(
        [self](UserScoreStore::NewcomerWelfareTaskType type, std::int32_t count) {
            if (auto* entrance = self.Get()) entrance->AddData(type, count);
        });
}

void ZyNewcomerWelfareEntrance::OnDisable() {
    // Assigning an empty subscription releases the one held.
    infoSub_ = {};
    dataSub_ = {};
}

void ZyNewcomerWelfareEntrance::FlushUI() {
    // Covers a call that arrives before Awake has set the instance.
    if (!instance_.Get()) instance_ = this;
    // Hidden first, so each early return below, and a request that fails, leaves the button off.
    gameObject()->SetActive(false);
    if (NewcomerWelfareGuide() != kRunning) return;
    // Stops the countdown in Update until CheckEntrance has confirmed that time is left.
    ZyNewcomerWelfareModel::Instance().isStar = false;
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::NewcomerWelfareTask)) return;
    if (const ZynewcomerTask* known = ZyNewcomerWelfareTaskModel::Instance().Task()) {
        CheckEntrance(*known);
        return;
    }
    engine::Ref<ZyNewcomerWelfareEntrance> self(this);
    ZyNewcomerWelfareTaskModel::Instance().ReqConfig(
        [self](const ZynewcomerTask& value) {
            if (auto* entrance = self.Get()) entrance->CheckEntrance(value);
        },
        nullptr);
}

void ZyNewcomerWelfareEntrance::CheckEntrance(const ZynewcomerTask& value) {
    // Must come before the test below, since it sets updateTime from the new data.
    RefreshData(value);
    const bool shown = updateTime > 0;
    gameObject()->SetActive(shown);
    if (shown) ZyNewcomerWelfareModel::Instance().isStar = true;
}

void ZyNewcomerWelfareEntrance::RefreshData(const ZynewcomerTask& value) {
    task = value;
    for (ZyNewcomerTaskItem& item : task->taskList) {
        // Invite progress comes from the reply and is written to the store; the other known codes
        // go the other way, from the store into the row. Either way, both then hold the same
        // number.
        if (item.gameCode == UserScoreStore::kInviteCode)
            UserScoreStore::SetNewcomerWelfareData(item.gameCode, item.currentLevel);
        else if (UserScoreStore::IsTaskTypeCode(item.gameCode))
            item.currentLevel = UserScoreStore::GetNewcomerWelfareData(item.gameCode);
    }
    updateTime = static_cast<float>(task->LeftSeconds());
    // Whole days left, rounded down: 345599 s gives 3 and shows the day tip, while 345600 s gives
    // 4 and hides it.
    dayCount = static_cast<int>(std::trunc(updateTime / 86400.f));
    if (auto* text = moneyTxt.Get()) text->SetText(ExtendsFormat::Format(kMoneyFormat, {Symbol(), Plain(task->withdrawAmount)}));
    const bool dayTip = dayCount <= kTipsDay;
    if (auto* o = day.Get()) o->SetActive(dayTip);
    if (auto* text = dayTxt.Get()) {
        text->gameObject()->SetActive(dayTip);
        text->SetText(ExtendsFormat::Format(SDKLanguageManager::Ins().GetTextByKey(kDayTipKey), {std::to_string(dayCount)}));
    }
    TaskTip();
}

void ZyNewcomerWelfareEntrance::TaskTip() {
    if (!task) return;
    // Uses the running updateTime rather than dayCount, which changes only on a refresh. With a
    // duration of 7 and 475200 s left, 5.5 days cut to 5 give current day 2.
    const int currentDay = task->duration - static_cast<int>(std::trunc(updateTime / 86400.f));
    const double sum = TipSum(*task, currentDay);
    if (auto* o = des.Get()) o->SetActive(sum > 0);
    if (auto* text = desTxt.Get()) {
        text->gameObject()->SetActive(sum > 0);
        text->SetText(ExtendsFormat::Format(SDKLanguageManager::Ins().GetTextByKey(kTaskTipKey) + std::string(kTaskTipSuffix),
                                            {Symbol(), Plain(sum)}));
    }
}

// Raises currentLevel in the held copy for every row of that kind. The tip is then recomputed from
// the stored counters, not from this field.
void ZyNewcomerWelfareEntrance::AddData(UserScoreStore::NewcomerWelfareTaskType taskType, std::int32_t addCount) {
    if (!task) return;
    const std::string_view code = UserScoreStore::CodeOf(taskType);
    for (ZyNewcomerTaskItem& item : task->taskList)
        if (item.gameCode == code) item.currentLevel += addCount;
    TaskTip();
}

void ZyNewcomerWelfareEntrance::Update() {
    // CheckEntrance sets this flag once the button is shown; without it no time is taken off.
    if (!ZyNewcomerWelfareModel::Instance().isStar) return;
    if (time < kTickSeconds) {
        time += engine::Time::deltaTime();
        return;
    }
    time = 0;
    updateTime -= kTickSeconds;
    if (updateTime <= 0) {
        gameObject()->SetActive(false);
        // Storing kOver makes later FlushUI calls stop at the state check, so the button stays
        // hidden from then on.
        SetNewcomerWelfareGuide(kOver);
    }
}

void ZyNewcomerWelfareEntrance::OpenBonusPool() {
    TrackModel::ReportEvent(kClickEvent, {}, nullptr, nullptr);
    ZyNewcomerWelfareTaskModel::Instance().Show(nullptr);
}

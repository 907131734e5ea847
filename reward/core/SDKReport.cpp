/*
 * Builds the reward core's analytics events and sends them all through Report, which logs the
 * event and then hands it to TrackModel. The Track methods differ in the event name and in the
 * values they turn into text; the achievement ad events carry no values. Two of them do more:
 * TrackKeyEvent also sends each event to SDKExtendsAttrReport, and TrackAdRebate keeps a running
 * count in the preference store.
 */
#include "reward/core/SDKReport.h"

#include <utility>

#include "engine/Prefs.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/util/GameLog.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/TrackModel.h"
#include "reward/extensions/core/SDKExtendsReport.h"

void SDKReport::Report(std::string_view eventName, std::optional<Values> values) {
    Values sent = values ? std::move(*values) : Values{};
    // Only the log line passes through LogPrivacy::Content; TrackModel gets the map itself.
    GameLog::Log(std::string(kLogPrefix) + std::string(eventName) + std::string(kLogSeparator) +
                 LogPrivacy::Content(PlatformUtil::ValuesJson(sent)) + std::string(kLogSuffix));
    TrackModel::ReportEvent(eventName, sent, nullptr, nullptr);
}

std::string SDKReport::IntervalText(double interval) { return PlatformUtil::PeerNumberText(interval); }

// Uses the same status words that ScoreSysModel compares bridge answers with, so changing those
// constants also changes the reported values.
std::string_view SDKReport::SuccessText(bool isSuccessful) {
    return isSuccessful ? PlatformUtil::kSuccessStatus : PlatformUtil::kFailureStatus;
}

void SDKReport::TrackLogin(double interval, bool isSuccessful) {
    Report(SDKReportEvent::login, Values{{std::string(kIntervalKey), IntervalText(interval)},
                                         {std::string(kSuccessKey), std::string(SuccessText(isSuccessful))}});
}

void SDKReport::TrackLevel(std::string_view eventName, int level, Values* values) {
    Values fresh;
    Values& target = values ? *values : fresh;
    // With a caller's map this writes into that map and replaces a level already there, so the
    // caller sees the entry afterwards.
    target[std::string(kLevelKey)] = NumberFormatter::Format(level);
    // Report takes its values by value, so target is copied here and the move inside Report
    // empties the copy, not the caller's map.
    Report(eventName, target);
}

void SDKReport::TrackGamePass(int level, Values* values) { TrackLevel(SDKReportEvent::game_pass, level, values); }

void SDKReport::TrackGameIn(int level, Values* values) { TrackLevel(SDKReportEvent::game_in, level, values); }

void SDKReport::TrackKeyEvent(const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A skipped entry still uses up its position: {"a", "", "c"} sends key_event_1 and
        // key_event_3, so a name stays tied to its slot in the list.
        if (values[i].empty()) continue;
        const std::string name =
            NumberFormatter::Composite(kKeyEventNameFormat, std::string(SDKReportEvent::key_event), i + 1);
        const Values value{{std::string(kKeyEventValueKey), values[i]}};
        Report(name, value);
        SDKExtendsAttrReport::Report(name, value);
    }
}

void SDKReport::TrackOnlineTime(int time) {
    Report(SDKReportEvent::online_time, Values{{std::string(kIntervalKey), NumberFormatter::Format(time)}});
}

void SDKReport::TrackDoubleReward(double interval, std::string_view pageName) {
    Report(SDKReportEvent::double_reward,
           Values{{std::string(kIntervalKey), IntervalText(interval)}, {std::string(kPageKey), std::string(pageName)}});
}

void SDKReport::TrackAdRebate(double interval, bool isSuccessful) {
    // Stored before the event is built, so the event reads the new value: with 4 stored, a success
    // saves and sends 5, while a failure leaves 4 and sends 4.
    if (isSuccessful) SetAdRebateAddCount(AdRebateAddCount() + 1);
    Report(SDKReportEvent::adRebate, Values{{std::string(kIntervalKey), IntervalText(interval)},
                                            {std::string(kSuccessKey), std::string(SuccessText(isSuccessful))},
                                            {std::string(kCountKey), NumberFormatter::Format(AdRebateAddCount())}});
}

// Without values Report sends an empty map and logs an empty JSON value set.
void SDKReport::AchievementAdShow() { Report(SDKReportEvent::achievement_ad_show, std::nullopt); }
void SDKReport::AchievementAdSuccess() { Report(SDKReportEvent::achievement_ad_success, std::nullopt); }
void SDKReport::AchievementAdFailed() { Report(SDKReportEvent::achievement_ad_failed, std::nullopt); }
void SDKReport::AchievementAdClick() { Report(SDKReportEvent::achievement_ad_click, std::nullopt); }

// A count that was never stored reads as 0, so the first success reports 1.
int SDKReport::AdRebateAddCount() { return engine::Prefs::GetInt(kCountKey, 0); }

void SDKReport::SetAdRebateAddCount(int count) { engine::Prefs::SetInt(kCountKey, count); }

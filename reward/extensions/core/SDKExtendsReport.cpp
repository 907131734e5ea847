#include "reward/extensions/core/SDKExtendsReport.h"

#include <utility>

#include "foundation/util/GameLog.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/TrackModel.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"

void SDKExtendsReport::Report(std::string_view eventName, std::optional<Values> values) {
    const Values sent = values ? std::move(*values) : Values{};
    GameLog::Log(std::string(kLogPrefix) + std::string(eventName) + std::string(kLogSeparator) +
                 LogPrivacy::Content(PlatformUtil::ValuesJson(sent)) + std::string(kLogSuffix));
    TrackModel::ReportEvent(eventName, sent, nullptr, nullptr);
}

void SDKExtendsReport::TrackInviteEntranceShow() { Report(SDKExtendsReportEvent::invite_entrance_show, std::nullopt); }

void SDKExtendsReport::TrackInviteEntranceClick() { Report(SDKExtendsReportEvent::invite_entrance_click, std::nullopt); }

void SDKExtendsReport::TrackInvitePageShow() { Report(SDKExtendsReportEvent::invite_page_show, std::nullopt); }

void SDKExtendsReport::TrackInviteClick() { Report(SDKExtendsReportEvent::invite_click, std::nullopt); }

void SDKExtendsAttrReport::Report(std::string_view eventName, std::optional<Values> values) {
    const Values sent = values ? std::move(*values) : Values{};
    GameLog::Log(std::string(kLogPrefix) + std::string(eventName) + std::string(kLogSeparator) +
                 LogPrivacy::Content(PlatformUtil::ValuesJson(sent)) + std::string(kLogSuffix));
    TrackModel::ReportAttrEvent(eventName, sent, nullptr, nullptr);
}

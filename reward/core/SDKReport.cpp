#include "reward/core/SDKReport.h"

#include "foundation/util/GameLog.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/TrackModel.h"

void SDKReport::Report(std::string_view eventName, std::optional<Values> values) {
    Values sent = values ? std::move(*values) : Values{};
    GameLog::Log(std::string(kLogPrefix) + std::string(eventName) + std::string(kLogSeparator) +
                 PlatformUtil::ValuesJson(sent) + std::string(kLogSuffix));
    TrackModel::ReportEvent(eventName, sent, nullptr, nullptr);
}

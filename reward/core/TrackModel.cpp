#include "reward/core/TrackModel.h"

#include <utility>

#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"

void TrackModel::ReportEvent(std::string_view eventName, const Values& values, std::function<void()> success,
                             std::function<void()> fail) {
    PlatformUtil::GetInstance()->ReportEvent(
        eventName, values, [success = std::move(success), fail = std::move(fail)](const std::string& answer) {
            const std::string status = answer.substr(0, answer.find(SDKGaming::kFieldSeparator));
            if (status == PlatformUtil::kFailureStatus) {
                if (fail) fail();
            } else if (status == PlatformUtil::kSuccessStatus) {
                if (success) success();
            }
        });
}

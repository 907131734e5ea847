/*
 * Offers the offline box through the usual gate and request, but lets the paced request go on only
 * when the stored pause and launch times lie far enough apart.
 */
#include "reward/features/boxes/OfflineBoxModel.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/time/DateTime.h"
#include "foundation/util/GameLog.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/ZySDK.h"
#include "reward/features/boxes/BoxRequest.h"

void OfflineBoxModel::Show(Listener shown) {
    if (!OpenGate(*this, shown)) return;
    sceneType = SceneType::OfflineBox;
    StartRequest(*this, shown);
}

void OfflineBoxModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestByPacing<OfflineBoxModel>(GameCode::Openbox__offline, [](OfflineBoxModel& model) {
        const double offline = GetOfflineTime();
        // With a lock interval of 300, an absence of 299.5 seconds is refused and exactly 300
        // passes. The 0 returned for a missing or unreadable time is refused by any positive
        // interval.
        if (offline < model.SceneConfig->lockInterval) {
            // Neither callback: the listener hears nothing.
            GameLog::Log(kTooSoonLog, offline, model.SceneConfig->lockInterval);
            return false;
        }
        return true;
    });
}

double OfflineBoxModel::GetOfflineTime() {
    const std::string paused = engine::Prefs::GetString(FrameConst::SDK_GAME_PAUSE_TIME);
    if (paused.empty()) {
        engine::Prefs::SetString(FrameConst::SDK_GAME_PAUSE_TIME, DateTime::Now().Format(SDKGaming::kTimeFormat));
        return 0;
    }
    const std::string launched = engine::Prefs::GetString(FrameConst::SDK_GAME_START_TIME);
    const std::optional<DateTime> pause = DateTime::ParseExact(paused, SDKGaming::kTimeFormat, DateTimeKind::Local);
    const std::optional<DateTime> start = DateTime::ParseExact(launched, SDKGaming::kTimeFormat, DateTimeKind::Local);
    if (!pause || !start) {
        // When both times are unreadable, only the pause time is logged.
        engine::Log::Warning(std::string(kBadTimeLog) + (pause ? launched : paused));
        return 0;
    }
    // Dividing as a double keeps fractions: 90,500 ms gives 90.5. A pause stored later than the
    // launch gives a negative result.
    return static_cast<double>(start->ToUnixMs() - pause->ToUnixMs()) / 1000.0;
}

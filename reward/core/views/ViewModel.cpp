/*
 * Holds what the scene models share whatever their type: the clock, the stored key of the play
 * count, the reports and the request body. Both reports pass through one helper, which hands the
 * values to TrackModel together with a callback that logs them.
 */
#include "reward/core/views/ViewModel.h"

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/TrackModel.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/core/views/ZyView.h"

namespace {
void Report(std::string_view eventName, TrackModel::Values values) {
    // The success log holds copies only: it may run after the model changed.
    const std::string logLine = std::string(ViewModelShared::kReportLog) + PlatformUtil::ValuesJson(values);
    TrackModel::ReportEvent(
        eventName, values, [logLine] { GameLog::Log(logLine); }, nullptr);
}
}  // namespace

std::int64_t ViewModelShared::Now() { return engine::Clock::Current().UtcNowMs(); }

std::string ViewModelShared::CurrentLevelKey(SceneType scene) {
    // For SceneType::Slot this gives "sdk_scene_level_Slot". The key carries no date, so the count
    // stays until something writes it again.
    return std::string(kCurrentLevelKeyPrefix) + std::string(SceneTypeName(scene));
}

void ViewModelShared::ReportPageShow(SceneType scene) {
    Report(kPageShowEvent, {{std::string(ZyView::kEntranceKey), std::string(FrameConst::StaticName(scene))}});
}

// The status is sent as decimal text: GetSpinStatus gives 3 at the daily cap, which travels as
// "3".
void ViewModelShared::ReportSpinClick(SceneType scene, int spinStatus, const std::optional<std::string>& signCheckDay) {
    // A missing sign-in day travels as the empty text.
    Report(kSpinClickEvent, {{std::string(ZyView::kEntranceKey), std::string(FrameConst::StaticName(scene))},
                             {std::string(kStatusKey), std::to_string(spinStatus)},
                             {std::string(kSignDayKey), signCheckDay.value_or(std::string())}});
}

std::string ViewModelShared::ReqParam(SceneType scene) {
    const auto& codes = FrameConst::gameCodeMap();
    const auto found = codes.find(scene);
    // A scene without a row in the map still sends the member, with the name of GameCode::None.
    const GameCode code = found == codes.end() ? GameCode::None : found->second;
    nlohmann::json body = nlohmann::json::object();
    body[std::string(kGameCodeMember)] = std::string(GameCodeName(code));
    return body.dump();
}

void ViewModelShared::ShowLimitTips() { ZyToastView::ShowLimitTips(); }

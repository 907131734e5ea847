/*
 * Each callback logs its own fixed text followed by the name of the stored scene type, with
 * LogWith joining the two parts.
 */
#include "shell/sdk/SceneViewLogListener.h"

#include <string>

#include "foundation/util/GameLog.h"

namespace {
void LogWith(std::string_view text, SceneType sceneType) {
    GameLog::Log(std::string(text) + std::string(SceneTypeName(sceneType)));
}
}  // namespace

void SceneViewLogListener::OnOpen() { LogWith(kOpenText, sceneType); }
void SceneViewLogListener::OnShow() { LogWith(kShowText, sceneType); }
void SceneViewLogListener::OnDestroy() { LogWith(kDestroyText, sceneType); }

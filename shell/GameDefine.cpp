/*
 * Passes itself to the scheduler and the animation helper once in Awake, then steps the panel
 * manager before the countdowns in Update, so panel updates run ahead of that frame's countdown
 * step.
 */
#include "shell/GameDefine.h"

#include "engine/Time.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/time/CountdownManager.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/ui/CanvasUtil.h"

ENGINE_REGISTER_COMPONENT(GameDefine)

void GameDefine::Awake() {
    engine::Time::SetTargetFrameRate(kFrameRate);
    GameScheduler::Init(this);
    LevelConfig::Init();
    CanvasUtil::Init();
    AnimUtil::Init(this);
}

void GameDefine::Update() {
    PanelManager::Update();
    CountdownManager::Update();
}

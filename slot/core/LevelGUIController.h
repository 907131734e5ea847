#pragma once
// Shows the player's level and level progress, and offers the level-up reward in a message window;
// the coins are paid only when the player confirms. LevelXP_PU is a popup showing the progress.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "foundation/text/CommonExtensions.h"
#include "slot/presentation/popups/PopUpsController.h"

namespace engine {
class Text;
}
class ProgressSlider;

class LevelGUIController : public engine::Behaviour {
    ENGINE_COMPONENT(LevelGUIController, engine::Behaviour)
public:
    static constexpr float kProgressTweenTime = 0.3f;
    static constexpr std::string_view kNoGui = "LevelGUIController: no GUI controller; level-up reward not offered";

    engine::Ref<engine::Text> LevelNumberText;
    engine::Ref<ProgressSlider> progressSlider;
    engine::Ref<PopUpsController> LevelUpCongratulationTemplate;
    std::string levelNumberPrefix;
    ENGINE_FIELDS(LevelNumberText, progressSlider, LevelUpCongratulationTemplate, levelNumberPrefix)

    // Shows level and progress; a rise of the progress is tweened, a drop shown at once.
    void Refresh();

    void Start() override;
    void OnDestroy() override;

    // Shared by every level display: whether one has started yet, and the last level one saw.
    static bool Initialized() { return initialized_; }
    static int LastLevel() { return lastLevel_; }

private:
    engine::Routine StartUp();
    void OnLevelChange(int level, std::int64_t reward, bool useReward);
    void OfferReward(int level, std::int64_t reward);
    static void EnsureResetHook();

    static inline bool initialized_ = false;
    static inline int lastLevel_ = 0;
    static inline bool resetHooked_ = false;
    int progressTweenId_ = 0;
    float targetProgress_ = 0.f;
    float shownProgress_ = 0.f;
    std::vector<engine::EventSubscription> subscriptions_;
};

class LevelXP_PU : public PopUpsController {
    ENGINE_COMPONENT(LevelXP_PU, PopUpsController)
public:
    static constexpr std::string_view kProgressFormat = "0.0";

    engine::Ref<engine::Text> XPText;
    engine::Ref<engine::Text> XPValue;
    ENGINE_FIELDS(XPText, XPValue)

    // The wallet's level progress, then the popup's own refresh.
    void RefreshWindow() override;
};

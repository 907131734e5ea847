#pragma once
// The lobby scene's controller: loads machines' scenes, switches its buttons on and off, and asks
// the advert facade for an interstitial on every third lobby visit of the process.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Button;
}

class LobbyController : public engine::Behaviour {
    ENGINE_COMPONENT(LobbyController, engine::Behaviour)
public:
    static constexpr int kStartsPerInterstitial = 3;
    static constexpr std::string_view kNoSceneLoaderWarning = "LobbyController: no scene loader";

    bool showInterstitial = false;

    ENGINE_FIELDS(showInterstitial)

    void Start() override;

    void SceneLoad(int scene);
    void SetControlActivity(bool activity);

    // Lobby starts in this process.
    static int StartCounter() { return startCounter_; }

private:
    std::vector<engine::Ref<engine::Button>> buttons_;
    static inline int startCounter_ = 0;
};

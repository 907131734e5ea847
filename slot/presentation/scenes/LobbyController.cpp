/*
 * Counts lobby starts across the whole process, asks for an interstitial on some of them, and
 * gathers the buttons below its object so they can be switched together. The list is taken in
 * Start, so SetControlActivity has no effect before that and misses buttons added later.
 */
#include "slot/presentation/scenes/LobbyController.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/util/GameLog.h"
#include "slot/presentation/ads/AdsControl.h"
#include "slot/presentation/scenes/SceneLoader.h"

ENGINE_REGISTER_COMPONENT(LobbyController)

void LobbyController::Start() {
    ++startCounter_;
    // The count rises even while showInterstitial is off: if it is turned on at start 4, the first
    // request comes at start 6.
    if (showInterstitial && startCounter_ % kStartsPerInterstitial == 0) {
        if (AdsControl* ads = AdsControl::Instance()) {
            ads->ShowInterstitial(AdsControl::StopMusicCallback(), AdsControl::PlayMusicCallback());
        }
    }
    buttons_.clear();
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>())
        buttons_.emplace_back(button);
}

void LobbyController::SceneLoad(int scene) {
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadScene(scene);
        return;
    }
    GameLog::LogWarning(kNoSceneLoaderWarning);
}

void LobbyController::SetControlActivity(bool activity) {
    for (const engine::Ref<engine::Button>& button : buttons_) {
        if (engine::Button* live = button.Get()) live->interactable = activity;
    }
}

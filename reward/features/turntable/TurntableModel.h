#pragma once
// The lucky wheel scene's model. The scene has no switch of its own on the reward server, so it
// never opens: every Show ends in the listener's OnFail with the empty text.
#include "reward/core/views/ViewModel.h"

class TurntableModel : public ViewModel<TurntableModel> {
public:
    TurntableModel() { sceneType = SceneType::Turntable; }

    void Show(Listener listener) override;
    // Fails at once: nothing is fetched for this scene.
    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action /*success*/, Action /*fail*/) override {}
};

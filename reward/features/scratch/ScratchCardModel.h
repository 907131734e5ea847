#pragma once
// The scratch card scene's model: it opens by the pacing of the scene configuration.
#include "reward/core/views/ViewModel.h"

class ScratchCardModel : public ViewModel<ScratchCardModel> {
public:
    ScratchCardModel() { sceneType = SceneType::ScratchCard; }

    void Show(Listener listener) override;
    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action /*success*/, Action /*fail*/) override {}
};

#pragma once
// The box in a bubble at a given position.
#include "engine/Math.h"
#include "reward/core/views/ViewModel.h"

class BubbleModel : public ViewModel<BubbleModel> {
public:
    BubbleModel() { sceneType = SceneType::BubbleBox; }

    // Opens the bubble at a local position.
    void Show(engine::Vector3 pos, Listener listener);
    void Show(Listener listener) override;
    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action /*success*/, Action /*fail*/) override {}
    void Remove() { DestroyView(); }

    engine::Vector3 showPos{};
};

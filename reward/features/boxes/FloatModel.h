#pragma once
// The box that flies across the screen along a path.
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "reward/core/views/ViewModel.h"

class FloatModel : public ViewModel<FloatModel> {
public:
    FloatModel() { sceneType = SceneType::FloatBox; }

    // Opens the box along the path (none: the path of the view template).
    void Show(std::optional<std::vector<engine::Vector3>> path, Listener listener);
    void Show(Listener listener) override { Show(std::nullopt, std::move(listener)); }
    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action /*success*/, Action /*fail*/) override {}
    void Remove() { DestroyView(); }

    std::optional<std::vector<engine::Vector3>> paths;
};

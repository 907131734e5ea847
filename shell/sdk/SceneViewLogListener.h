#pragma once
// The life listener the game hands to the reward layer when it opens one of the core's own
// screens: it logs the opening, showing and closing of the screen.
#include <string_view>

#include "reward/core/SDKViewLifeListener.h"
#include "reward/core/views/SceneType.h"

class SceneViewLogListener : public SDKViewLifeListener {
public:
    static constexpr std::string_view kOpenText = "Scene view opened: ";
    static constexpr std::string_view kShowText = "Scene view shown: ";
    static constexpr std::string_view kDestroyText = "Scene view destroyed: ";

    explicit SceneViewLogListener(SceneType pSceneType) : sceneType(pSceneType) {}

    void OnOpen() override;
    void OnShow() override;
    void OnDestroy() override;

    SceneType sceneType;
};

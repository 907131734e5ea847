/*
 * Builds a small wheel of fortune in the engine's world and hands back pointers to its parts,
 * already wired to the controller. MakeWheel must run after the world is reset, and ReelAngle then
 * reads how far the disc has turned.
 */
#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/world/Animator.h"
#include "slot/presentation/input/SceneButton.h"
#include "slot/presentation/wheel/Sector.h"
#include "slot/presentation/wheel/WheelController.h"

namespace wheeltest {

// A wheel of n sectors (coins 100, 200, ...; the last one a big win) on a disc, with a pointer
// animator, a spin button and a background button.
struct Wheel {
    // All pointers here are plain ones: copying or dropping the struct destroys nothing, and they
    // dangle once the world is reset.
    VantorFW::WheelController* controller = nullptr;
    std::vector<VantorFW::Sector*> sectors;
    engine::Transform* reel = nullptr;
    engine::Animator* pointer = nullptr;
    SceneButton* spinButton = nullptr;
    SceneButton* backgroundButton = nullptr;
};

inline Wheel MakeWheel(int n, engine::Transform* parent = nullptr) {
    Wheel w;
    engine::GameObject* root = engine::GameObject::Create("Wheel", parent);
    w.controller = root->AddComponent<VantorFW::WheelController>();
    w.reel = engine::GameObject::Create("Reel", root->transform())->transform();
    for (int i = 0; i < n; ++i) {
        auto* sector = engine::GameObject::Create("Sector", w.reel)->AddComponent<VantorFW::Sector>();
        sector->coins = 100 * (i + 1);
        // With n = 3 the coins are 100, 200 and 300 and only the third is a big win; n = 0 gives a
        // disc without sectors.
        sector->bigWin = i == n - 1;
        w.sectors.push_back(sector);
    }
    w.pointer = engine::GameObject::Create("Pointer", root->transform())->AddComponent<engine::Animator>();
    w.spinButton = engine::GameObject::Create("Spin", root->transform())->AddComponent<SceneButton>();
    w.backgroundButton = engine::GameObject::Create("Background", root->transform())->AddComponent<SceneButton>();
    w.controller->Reel = w.reel;
    w.controller->pointerAnimator = w.pointer;
    w.controller->spinButton = w.spinButton;
    w.controller->backGroundButton = w.backgroundButton;
    return w;
}

// The disc's turn about z in degrees, within (-180, 180].
inline float ReelAngle(const engine::Transform* reel) {
    // 270 becomes -90 and -180 becomes 180, while 180 itself stays.
    float z = reel->localEulerAngles().z;
    while (z > 180.f) z -= 360.f;
    while (z <= -180.f) z += 360.f;
    return z;
}

}  // namespace wheeltest

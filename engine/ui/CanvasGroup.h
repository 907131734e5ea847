#pragma once
// Opacity and input switches for a whole subtree of the UI.
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace engine {

class GameObject;

// CanvasGroup. Defaults: alpha 1, interactable, blocks raycasts, does not ignore parent groups.
// The effective values of an object combine every enabled group on it and above, up to and
// including the first group that ignores its parents.
class CanvasGroup : public Behaviour {
    ENGINE_COMPONENT(CanvasGroup, Behaviour)
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas.
    static float EffectiveAlpha(const GameObject* object);
    // False when any of the groups is not interactable.
    static bool EffectiveInteractable(const GameObject* object);
    // False when any of the groups does not block raycasts (its subtree lets hits through).
    static bool EffectiveBlocksRaycasts(const GameObject* object);

    ENGINE_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

}  // namespace engine

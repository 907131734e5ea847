#pragma once
// Base of the guides: one-time overlays opened just above a reward screen. A guide lifts elements
// of the screen above its mask by giving them a canvas of their own, drawn above the guide, and a
// ray caster where they must stay clickable. A lifted button keeps its own click: the guide runs
// it first, then its step, then gives the button its own click event back.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "reward/core/views/ZyView.h"

class ZyGuideBaseView : public ZyCommonView {
    ENGINE_COMPONENT(ZyGuideBaseView, ZyCommonView)
public:
    static constexpr float kHandScale = 0.75f;
    static constexpr float kHandPulseSeconds = 0.8f;

    // The full-screen tap area: each tap is OnNextGuideClick.
    engine::Ref<engine::Button> tapArea;
    ENGINE_FIELDS(tapArea)

    template <class T>
    static T* AddMissingComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }

    // The guide's own drawing order G.
    int GuideOrder() const;
    // go draws at canvasLayer + 1 on a canvas of its own (reused when it has one).
    static void AddCanvasComponent(engine::GameObject* go, int canvasLayer);
    static void AddRaycaster(engine::GameObject* go);
    // go falls back to its screen's order.
    static void RemoveCanvasComponent(engine::GameObject* go);
    // Shows go drawn at G + addLayer + 1.
    void ShowLifted(engine::GameObject* go, int addLayer);
    // Lifts the button above the guide; its next click runs its own action, then onClick.
    void ShowButton(engine::Button* btn, std::function<void()> onClick);
    // The pointing hand's endless pulse.
    static void PulseHand(engine::Transform* hand);

    virtual void OnNextGuideClick() {}
    void CloseView() {
        if (!isLockView) Destroy();
    }

    void Awake() override;

    // The sorting order of the canvas above an element (its own included); 0 without one.
    static int ParentCanvasOrder(engine::Component* element);
};

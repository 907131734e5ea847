/*
 * Raises screen elements above a guide and puts them back, using a sorting canvas and, for
 * buttons, a raycaster. ShowLifted and ShowButton both count from the guide's own order, so the
 * lift holds wherever the guide was opened. Awake routes taps on the tap area to OnNextGuideClick,
 * which derived guides override to move through their steps.
 */
#include "reward/features/guides/ZyGuideBaseView.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

ENGINE_REGISTER_COMPONENT(ZyGuideBaseView)

void ZyGuideBaseView::Awake() {
    // The listener holds a Ref instead of this, so a tap that arrives after the guide is gone
    // finds null.
    engine::Ref<ZyGuideBaseView> self(this);
    if (engine::Button* tap = tapArea.Get())
        tap->onClick.AddListener([self] {
            if (ZyGuideBaseView* guide = self.Get()) guide->OnNextGuideClick();
        });
}

int ZyGuideBaseView::GuideOrder() const {
    const engine::Canvas* canvas = GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

int ZyGuideBaseView::ParentCanvasOrder(engine::Component* element) {
    if (!element) return 0;
    const engine::Canvas* canvas = element->gameObject()->GetComponentInParent<engine::Canvas>(true);
    return canvas ? canvas->sortingOrder : 0;
}

void ZyGuideBaseView::AddCanvasComponent(engine::GameObject* go, int canvasLayer) {
    engine::Canvas* canvas = AddMissingComponent<engine::Canvas>(go);
    if (!canvas) return;
    canvas->overrideSorting = true;
    // For a guide at order 11, ShowButton passes 11 and the button draws at 12, while ShowLifted
    // with addLayer 1 passes 12 and draws at 13.
    canvas->sortingOrder = canvasLayer + 1;
}

void ZyGuideBaseView::AddRaycaster(engine::GameObject* go) { AddMissingComponent<engine::GraphicRaycaster>(go); }

void ZyGuideBaseView::RemoveCanvasComponent(engine::GameObject* go) {
    if (!go) return;
    if (auto* raycaster = go->GetComponent<engine::GraphicRaycaster>()) {
        raycaster->SetEnabled(false);
        engine::Destroy(raycaster);
    }
    if (auto* canvas = go->GetComponent<engine::Canvas>()) {
        canvas->SetEnabled(false);
        engine::Destroy(canvas);
    }
}

void ZyGuideBaseView::ShowLifted(engine::GameObject* go, int addLayer) {
    if (!go) return;
    go->SetActive(true);
    AddCanvasComponent(go, addLayer + GuideOrder());
}

void ZyGuideBaseView::ShowButton(engine::Button* btn, std::function<void()> onClick) {
    if (!btn) return;
    engine::GameObject* go = btn->gameObject();
    AddCanvasComponent(go, GuideOrder());
    AddRaycaster(go);
    // The original event is copied before it is replaced below. The listener shares the copy, so
    // it can still run it and restore it later.
    auto own = std::make_shared<engine::Button::ButtonClickedEvent>(btn->onClick);
    engine::Ref<engine::Button> button(btn);
    btn->onClick = engine::Button::ButtonClickedEvent();
    btn->onClick.AddListener([button, own, onClick] {
        own->Invoke();
        if (onClick) onClick();
        // The step may have closed the guide: the lift goes all the same.
        if (engine::Button* lifted = button.Get()) {
            RemoveCanvasComponent(lifted->gameObject());
            lifted->onClick = *own;
        }
    });
}

void ZyGuideBaseView::PulseHand(engine::Transform* hand) {
    if (!hand) return;
    // Each yoyo leg lasts 0.8 seconds, so shrinking to 0.75 and growing back takes 1.6 seconds.
    engine::ScaleTo(hand, kHandScale, kHandPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

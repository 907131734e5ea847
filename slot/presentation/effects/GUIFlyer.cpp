/*
 * Raises its object by tweening a height from 0 to distance and adding it to the local position
 * read at take-off. Start launches the first flight; flightId_ holds the running tween, so that a
 * new flight can cancel it. Cancelling skips the completion, so EndEvent and the destruction
 * follow a finished flight only.
 */
#include "slot/presentation/effects/GUIFlyer.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Text.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(GUIFlyer)

void GUIFlyer::Start() { Fly(); }

void GUIFlyer::OnDestroy() { SimpleTween::Cancel(gameObject(), false); }

void GUIFlyer::Fly(const std::string& flyerText) {
    if (engine::Text* label = text.Get()) label->SetText(flyerText);
    Fly();
}

void GUIFlyer::Fly() {
    // Two flights at once would fight over the position and the first would end the second.
    if (flightId_ != 0) SimpleTween::Cancel(flightId_, false);
    StartEvent.Invoke();
    const engine::Vector3 p0 = transform()->localPosition();
    const engine::Ref<GUIFlyer> self(this);
    flightId_ = SimpleTween::Value(gameObject(), 0.f, distance, flyTime)
                    .SetEase(ease)
                    .SetDelay(delay)
                    .SetOnUpdate([self, p0](float v) {
                        if (self) self->transform()->SetLocalPosition(p0 + engine::Vector3{0.f, v, 0.f});
                    })
                    .AddCompleteCallBack([self] {
                        if (!self) return;
                        // Cleared before EndEvent, so a flight started by a listener keeps its own
                        // id.
                        self->flightId_ = 0;
                        self->EndEvent.Invoke();
                        // self is tested again because a listener may have destroyed the flyer.
                        if (self && self->destroy) engine::Destroy(self->gameObject());
                    })
                    .ID();
}

GUIFlyer* GUIFlyer::CreateFlyer(engine::Transform* parent, const std::string& flyerText) {
    GUIFlyer* copy = engine::Instantiate(this, parent);
    if (!copy) return nullptr;
    // Start flies without a text, so the label is set here.
    if (engine::Text* label = copy->text.Get()) label->SetText(flyerText);
    copy->gameObject()->SetActive(true);  // templates are kept inactive
    return copy;
}

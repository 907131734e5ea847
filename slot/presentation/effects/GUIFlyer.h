#pragma once
// A text that rises by distance over flyTime and then, by default, goes away. It flies once by
// itself when it first runs; copies made from a template with CreateFlyer fly the same way.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"
#include "slot/presentation/tween/EaseAnim.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class GUIFlyer : public engine::Behaviour {
    ENGINE_COMPONENT(GUIFlyer, engine::Behaviour)
public:
    engine::Ref<engine::Text> text;  // may be missing
    float distance = 300.f;          // local units
    float flyTime = 1.5f;            // seconds
    EaseAnim ease = EaseAnim::EaseOutCubic;
    float delay = 0.f;  // seconds before rising
    bool destroy = true;
    ENGINE_FIELDS(text, distance, flyTime, ease, delay, destroy)

    engine::UiEvent<> StartEvent;
    engine::UiEvent<> EndEvent;

    // A new flight replaces one under way, rising from where the flyer is now.
    void Fly();
    void Fly(const std::string& flyerText);
    // Called on a template: a copy under parent showing flyerText, which flies by itself.
    GUIFlyer* CreateFlyer(engine::Transform* parent, const std::string& flyerText);

    void Start() override;
    void OnDestroy() override;

private:
    int flightId_ = 0;
};

#pragma once
// Switches a pay-line label between two colours: color2 while its line (found among the label's
// parents) is selected, color1 otherwise. Without a line the colour changes only through SetColor1
// and SetColor2. Both a UI text and a 3D text on the object are coloured.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine
class LineBehavior;

class ChangeTextColor : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeTextColor, engine::Behaviour)
public:
    engine::Color color1 = engine::Color::white();  // line not selected
    engine::Color color2 = engine::Color::white();  // line selected
    ENGINE_FIELDS(color1, color2)

    void SetColor1() { Apply(color1); }
    void SetColor2() { Apply(color2); }

    void Start() override;
    // A label destroyed before its line stops listening to it.
    void OnDestroy() override { selectionSubscription_.Reset(); }

private:
    void Apply(engine::Color color);

    engine::Ref<engine::Text> text_;
    engine::Ref<engine::TextMesh> textMesh_;
    engine::Ref<LineBehavior> line_;
    engine::EventSubscription selectionSubscription_;
};

#pragma once
// A two-state button with its own sprites and texts: a pointer press flips it, redraws it and
// raises clickEvent; setting the state from code only redraws. Off until set.
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ToggleButton : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(ToggleButton, engine::Behaviour)
public:
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;
    engine::Ref<engine::Text> onOffText;  // may be missing
    std::string onText;
    std::string offText;
    ENGINE_FIELDS(onSprite, offSprite, onOffText, onText, offText)

    engine::UiEvent<> clickEvent;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetOnWithoutNotify(bool on) { SetIsOn(on); }

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    void Redraw();

    bool isOn_ = false;
    engine::Ref<engine::Image> image_;  // found on the object when first needed
};

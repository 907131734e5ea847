/*
 * Both ways of changing the state end in Redraw, which copies the matching sprite and text from
 * the fields. The press handler invokes clickEvent last, so listeners read the new state from
 * IsOn.
 */
#include "slot/presentation/input/ToggleButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(ToggleButton)

void ToggleButton::SetIsOn(bool on) {
    isOn_ = on;
    Redraw();
}

void ToggleButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    isOn_ = !isOn_;
    Redraw();
    clickEvent.Invoke();
}

void ToggleButton::Redraw() {
    if (!image_) image_ = GetComponent<engine::Image>();
    if (engine::Image* image = image_.Get()) {
        image->sprite = isOn_ ? onSprite : offSprite;
        image->SetAllDirty();
    }
    if (engine::Text* text = onOffText.Get()) text->SetText(isOn_ ? onText : offText);
}

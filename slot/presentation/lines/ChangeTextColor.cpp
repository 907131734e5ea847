/*
 * Colours the label once at the start, then again on each selection event of the line above it.
 */
#include "slot/presentation/lines/ChangeTextColor.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "slot/core/LineBehavior.h"

ENGINE_REGISTER_COMPONENT(ChangeTextColor)

void ChangeTextColor::Start() {
    text_.Reset(GetComponent<engine::Text>());
    textMesh_.Reset(GetComponent<engine::TextMesh>());
    line_.Reset(GetComponentInParent<LineBehavior>());
    Apply(color1);
    LineBehavior* line = line_.Get();
    if (!line) return;
    // The handler tests a Ref instead of using this, so a call after the label is gone does
    // nothing.
    engine::Ref<ChangeTextColor> self(this);
    selectionSubscription_ = line->ChangeSelectionEvent.SubscribeScoped([self](bool selected) {
        if (self) self->Apply(selected ? self->color2 : self->color1);
    });
    // A selection made before the subscription never reached the handler, so the state is read
    // here.
    if (line->IsSelected()) Apply(color2);
}

void ChangeTextColor::Apply(engine::Color color) {
    if (engine::Text* text = text_.Get()) text->color = color;
    if (engine::TextMesh* mesh = textMesh_.Get()) mesh->color = color;
}

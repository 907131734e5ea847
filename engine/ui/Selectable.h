#pragma once
// Base of the interactive UI widgets: the interactable switch (combined with the canvas groups
// above), the pointer and selection state, and the visual transition settings for each state.
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image;
class RectTransform;

// Tint colours per state; the shown colour is the state's colour times colorMultiplier, faded
// over fadeDuration seconds.
struct ColorBlock {
    Color normalColor{1.f, 1.f, 1.f, 1.f};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
    ENGINE_FIELDS(normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier,
                  fadeDuration)
};

// Sprites shown per state by the sprite-swap transition (none: the image's own sprite).
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    ENGINE_FIELDS(highlightedSprite, pressedSprite, selectedSprite, disabledSprite)
};

// Animator trigger names per state for the animation transition.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
    ENGINE_FIELDS(normalTrigger, highlightedTrigger, pressedTrigger, selectedTrigger, disabledTrigger)
};

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

// Selectable. Defaults: interactable, colour-tint transition with the default colours, target
// graphic the Graphic on the same object (when none is set by Awake). The transition is data: a
// renderer shows CurrentTintColor / CurrentSprite on the target graphic for currentSelectionState().
// A press selects it in the event system (keyboard and pad navigation are not modelled).
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_COMPONENT(Selectable, Behaviour)
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    Ref<Graphic> targetGraphic;

    ENGINE_FIELDS(interactable, transition, colors, spriteState, animationTriggers, targetGraphic)

    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // Active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }
    Image* image() const;
    RectTransform* rectTransform() const;

    SelectionState currentSelectionState() const;
    // Tint of the current state (normal colour with transitions other than ColorTint).
    Color CurrentTintColor() const;
    // Sprite of the current state for SpriteSwap; null otherwise or for the normal state.
    std::shared_ptr<Sprite> CurrentSprite() const;
    const std::string& CurrentTrigger() const;

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnDisable() override;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine

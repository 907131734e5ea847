#pragma once
// The machine's spin button: turns presses into click, long-press, pointer-down and long-pointer-
// down events and shows one of four looks the spin round chooses.
//
// Built so far: the looks and the interactable switch the bet controls use. The press handling
// comes with the spin states.
#include <memory>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class SceneButton;

class SpinButtonBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(SpinButtonBehavior, engine::Behaviour)
public:
    // Keys of the four looks.
    static constexpr std::string_view kSpinLook = "spin";
    static constexpr std::string_view kBusyLook = "busy";
    static constexpr std::string_view kAutoLook = "auto";
    static constexpr std::string_view kFreeLook = "free";

    std::shared_ptr<engine::Sprite> drawingImg;  // auto look
    std::shared_ptr<engine::Sprite> greyImg;     // busy look
    engine::Ref<engine::Text> autoText;
    engine::Ref<engine::Text> spinText;
    engine::Ref<engine::Text> stopText;
    engine::Ref<engine::Text> drawingText;
    engine::Ref<engine::Text> freeText;
    ENGINE_FIELDS(drawingImg, greyImg, autoText, spinText, stopText, drawingText, freeText)

    // Raised by the press handling; the spin states subscribe while they are current.
    engine::Event<> ClickEvent;
    engine::Event<> LongPressClickEvent;
    engine::Event<> PointerDownEvent;
    engine::Event<> LongPointerDownEvent;

    // The last one created.
    static SpinButtonBehavior* Instance() { return instance_.Get(); }

    // Shows the labels and sprite of the look named by type; an unknown key hides every label.
    void ShowSpinBtn(std::string_view type);
    // The interactable flag of the button component and of the scene button, each when present.
    void SetInteractable(bool interactable);
    // The button component's flag, else the scene button's, else true.
    bool Interactable() const;

    void Awake() override;
    void Start() override;

private:
    void LookUp();

    static inline engine::Ref<SpinButtonBehavior> instance_;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Image> image_;
    engine::Ref<SceneButton> sceneButton_;
    std::shared_ptr<engine::Sprite> normalSprite_;
    bool lookedUp_ = false;
};

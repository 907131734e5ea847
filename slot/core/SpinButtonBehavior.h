#pragma once
// The machine's spin button: turns presses into click, long-press, pointer-down and long-pointer-
// down events and shows one of four looks the spin round chooses.
//
// A hold longer than LongPressTime is a long press; with the controls' holdToAutoSpin set it
// clicks by itself one frame later and the real release is then ignored.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class TextMesh;
}  // namespace engine
class SceneButton;
class SlotControls;

class SpinButtonBehavior : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerExitHandler {
    ENGINE_COMPONENT(SpinButtonBehavior, engine::Behaviour)
public:
    // Keys of the four looks.
    static constexpr std::string_view kSpinLook = "spin";
    static constexpr std::string_view kBusyLook = "busy";
    static constexpr std::string_view kAutoLook = "auto";
    static constexpr std::string_view kFreeLook = "free";
    static constexpr std::string_view kAutoSpinModeText = "AUTO";
    static constexpr std::string_view kSingleSpinModeText = "HOLD FOR AUTO";
    static constexpr std::string_view kManualStopModeText = "MANUAL STOP";
    static constexpr float kLongPressTime = 2.1f;     // s of game time, scaled back to real time
    static constexpr float kHoldMarkTime = 0.2f;      // s
    static constexpr float kHoldMarkHideDelay = 3.f;  // s after a long-press click

    engine::Ref<engine::GameObject> parHold;  // hold mark, shown while the button is held

    std::shared_ptr<engine::Sprite> drawingImg;  // auto look
    std::shared_ptr<engine::Sprite> greyImg;     // busy look
    engine::Ref<engine::Text> autoText;
    engine::Ref<engine::Text> spinText;
    engine::Ref<engine::Text> stopText;
    engine::Ref<engine::Text> drawingText;
    engine::Ref<engine::Text> freeText;
    engine::Ref<engine::TextMesh> autoTextMesh;  // second display of the mode text
    engine::Ref<SlotControls> slotControls;
    std::string autoSpinModeText{kAutoSpinModeText};
    std::string singleSpinModeText{kSingleSpinModeText};
    std::string manualStopModeText{kManualStopModeText};
    ENGINE_FIELDS(parHold, drawingImg, greyImg, autoText, spinText, stopText, drawingText, freeText, autoTextMesh,
                  slotControls, autoSpinModeText, singleSpinModeText, manualStopModeText)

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

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;

private:
    void LookUp();
    engine::Routine HoldWatch();
    void Release();
    void ShowHoldMark(bool visible);
    void WriteModeText(const std::string& text);
    void RefreshModeText();

    static inline engine::Ref<SpinButtonBehavior> instance_;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Image> image_;
    engine::Ref<SceneButton> sceneButton_;
    std::shared_ptr<engine::Sprite> normalSprite_;
    bool lookedUp_ = false;
    bool pointerUp_ = true;
    bool ignoreUp_ = false;
    bool longPress_ = false;
    bool holdMarkShown_ = false;
    double pressTime_ = 0;
    engine::RoutineHandle holdWatch_;
    engine::EventSubscription autoModeSubscription_;
};

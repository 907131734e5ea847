/*
 * Follows a press from pointer down to release and decides whether it was a click or a long press.
 * Pointer down resets the flags and starts a watch that checks the held time once a frame; the
 * press ends in Release, called by pointer up or, with hold-to-auto, by the watch itself. Both
 * paths share pointerUp_, longPress_ and ignoreUp_, which is how one learns that the other has
 * already finished the press. The looks and the mode text stand apart from this and change what is
 * displayed, not what a press does.
 */
#include "slot/core/SpinButtonBehavior.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "foundation/time/GameScheduler.h"
#include "slot/core/SlotControls.h"
#include "slot/presentation/input/SceneButton.h"

ENGINE_REGISTER_COMPONENT(SpinButtonBehavior)

void SpinButtonBehavior::Awake() { instance_.Reset(this); }

void SpinButtonBehavior::Start() {
    if (SlotControls* controls = slotControls.Get())
        autoModeSubscription_ = controls->ChangeAutoSpinModeEvent.SubscribeScoped([this](bool) { RefreshModeText(); });
    RefreshModeText();
    LookUp();
}

void SpinButtonBehavior::WriteModeText(const std::string& text) {
    if (engine::Text* label = autoText.Get()) label->SetText(text);
    if (engine::TextMesh* mesh = autoTextMesh.Get()) mesh->text = text;
}

void SpinButtonBehavior::RefreshModeText() {
    const SlotControls* controls = slotControls.Get();
    WriteModeText(controls && controls->Auto() ? autoSpinModeText : singleSpinModeText);
}

void SpinButtonBehavior::ShowHoldMark(bool visible) {
    if (engine::GameObject* mark = parHold.Get()) mark->SetActive(visible);
}

void SpinButtonBehavior::OnPointerDown(engine::PointerEventData&) {
    // Must come before the Interactable check, which would find no button component before the
    // lookup and answer true.
    LookUp();
    longPress_ = false;
    pointerUp_ = false;
    ignoreUp_ = false;
    if (!Interactable()) return;
    PointerDownEvent.Invoke();
    pressTime_ = engine::Time::time();
    holdMarkShown_ = false;
    // A press before the last watch's next pass would otherwise leave two watches firing.
    if (holdWatch_) StopCoroutine(holdWatch_);
    holdWatch_ = StartCoroutine(HoldWatch());
}

engine::Routine SpinButtonBehavior::HoldWatch() {
    bool fired = false;
    while (true) {
        // fired is tested one pass after it is set, so the listeners of LongPointerDownEvent run a
        // frame before the automatic click.
        if (pointerUp_ || fired) {
            const SlotControls* controls = slotControls.Get();
            // A real release in between clears longPress_ through Release, which keeps one press
            // from clicking twice.
            if (fired && controls && controls->holdToAutoSpin && longPress_) {
                Release();
                // The pointer is still down at this moment; its later release must not count as
                // another click. The next pointer down clears the flag.
                ignoreUp_ = true;
            }
            co_return;
        }
        // Thresholds in real time, also when the game runs accelerated.
        const double elapsed = engine::Time::time() - pressTime_;
        const double scale = engine::Time::timeScale();
        // At a time scale of 2 the limit is 4.2 s of game time, which passes in 2.1 real seconds.
        if (elapsed > kLongPressTime * scale) {
            longPress_ = true;
            fired = true;
            const SlotControls* controls = slotControls.Get();
            if (controls && !controls->Auto() && controls->holdToAutoSpin) WriteModeText(autoSpinModeText);
            LongPointerDownEvent.Invoke();
        } else if (!holdMarkShown_ && elapsed > kHoldMarkTime * scale) {
            holdMarkShown_ = true;
            ShowHoldMark(true);
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

void SpinButtonBehavior::OnPointerUp(engine::PointerEventData&) {
    if (ignoreUp_) return;
    Release();
}

void SpinButtonBehavior::Release() {
    pointerUp_ = true;
    // A button disabled during the hold raises no click, but the watch still ends because
    // pointerUp_ is set first.
    if (!Interactable()) return;
    if (longPress_) {
        longPress_ = false;
        LongPressClickEvent.Invoke();
        // The delayed call can come after the button is gone, so it holds a handle and not this.
        engine::Ref<SpinButtonBehavior> self(this);
        GameScheduler::Schedule(kHoldMarkHideDelay, [self] {
            if (SpinButtonBehavior* button = self.Get()) button->ShowHoldMark(false);
        });
    } else {
        ClickEvent.Invoke();
        ShowHoldMark(false);
    }
    RefreshModeText();
}

// Leaving the button ends the watch at its next pass, so a hold that was still too short cannot
// become a long press outside it.
void SpinButtonBehavior::OnPointerExit(engine::PointerEventData&) { pointerUp_ = true; }

void SpinButtonBehavior::LookUp() {
    if (lookedUp_) return;
    lookedUp_ = true;
    button_.Reset(GetComponent<engine::Button>());
    image_.Reset(GetComponent<engine::Image>());
    sceneButton_.Reset(GetComponent<SceneButton>());
    // Taken before a look has replaced the sprite, since ShowSpinBtn does its lookup first; looks
    // without a picture of their own return to it.
    if (image_) normalSprite_ = image_->sprite;
}

void SpinButtonBehavior::ShowSpinBtn(std::string_view type) {
    LookUp();
    const bool spin = type == kSpinLook;
    const bool busy = type == kBusyLook;
    const bool autoLook = type == kAutoLook;
    const bool free = type == kFreeLook;
    auto show = [](const engine::Ref<engine::Text>& label, bool visible) {
        if (label) label->gameObject()->SetActive(visible);
    };
    show(spinText, spin || free);
    show(autoText, spin || autoLook);
    show(drawingText, busy);
    show(stopText, autoLook);
    show(freeText, free);
    if (engine::Image* image = image_.Get()) image->sprite = busy ? greyImg : autoLook ? drawingImg : normalSprite_;
}

void SpinButtonBehavior::SetInteractable(bool interactable) {
    LookUp();
    if (button_) button_->interactable = interactable;
    if (sceneButton_) sceneButton_->interactable = interactable;
}

bool SpinButtonBehavior::Interactable() const {
    if (button_) return button_->interactable;
    if (sceneButton_) return sceneButton_->interactable;
    return true;
}

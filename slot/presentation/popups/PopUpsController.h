#pragma once
// Base of every window of the slot kit. A window opens once and closes once: the opening refreshes
// its content, plays its open sound and animates it in through the GuiFader_v2 on the same object
// (at once without one), then turns its controls on; the closing turns the controls off, plays the
// close sound, animates it out and reports to whoever opened it (GuiController then destroys it).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflect.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopUpsController : public engine::Behaviour {
    ENGINE_COMPONENT(PopUpsController, engine::Behaviour)
public:
    // Open and close sounds start this many seconds after the window begins to open or close.
    static constexpr float kSoundDelay = 0.2f;

    // Key by which templates and open windows are found.
    std::string description;
    std::shared_ptr<engine::AudioClip> openClip;
    // Whether opening plays a sound; overwritten by every opening (default false).
    bool playOpen = false;
    std::shared_ptr<engine::AudioClip> closeClip;
    // Whether closing plays a sound; overwritten by every closing (default false).
    bool playClose = false;
    ENGINE_FIELDS(description, openClip, playOpen, closeClip, playClose)

    // Run with the window when the opening animation has ended / the closing animation has ended.
    engine::Event<PopUpsController*> openedHandlers;
    engine::Event<PopUpsController*> closedHandlers;

    // From the end of the opening animation to the end of the closing animation.
    bool IsVisible() const { return isVisible_; }

    // Opens this template through GuiController::Instance(); null without a controller.
    PopUpsController* CreateWindow();
    // CreateWindow, and when a window was made and closeTime > 0, closes it after closeTime seconds.
    void CreateWindowAndClose(float closeTime);

    void CloseWindow() { CloseWindow(playClose); }
    // The closing sequence; a second call while closing does nothing.
    void CloseWindow(bool playSound);
    void CloseWindow(float delay) { CloseWindow(delay, nullptr); }
    // After delay seconds runs completeCallBack, then closes (when the window still exists).
    void CloseWindow(float delay, std::function<void()> completeCallBack);

    // Interactable state of every button, toggle and input field under the window.
    void SetControlActivity(bool activity);
    static void SetImageSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    static void SetTextString(engine::Text* text, std::string_view textString);

    // Fills the window's content; called once, when the opening begins, before the animation.
    virtual void RefreshWindow() {}

    // Used by GuiController. A missing handler is skipped.
    void AddWindowHandlers(std::function<void(PopUpsController*)> opened,
                           std::function<void(PopUpsController*)> closed);
    void OpenWindow() { OpenWindow(playOpen); }
    void OpenWindow(bool playSound);

protected:
    bool isClosing = false;
    bool isOpening = false;

private:
    void OnWindowOpened();
    void OnWindowClosed();

    bool isVisible_ = false;
};

// A screen-covering window (used behind the daily spin wheel); nothing of its own.
class ScreenPU : public PopUpsController {
    ENGINE_COMPONENT(ScreenPU, PopUpsController)
};

// The about window; its refresh is the base one.
class AboutPopUp : public PopUpsController {
    ENGINE_COMPONENT(AboutPopUp, PopUpsController)
public:
    void RefreshWindow() override { PopUpsController::RefreshWindow(); }
};

// The main menu window; nothing of its own.
class MainMenuController : public PopUpsController {
    ENGINE_COMPONENT(MainMenuController, PopUpsController)
};

#pragma once
// Turns window events into the engine's input: mouse buttons and motion become pointer input,
// fingers become touches, keys become key codes (Escape and the platform back button are the
// back key), typed text goes to the input string. Closing the window quits; focus changes and
// minimising become application focus and pause.
#include <SDL2/SDL_events.h>

#include <map>

#include "engine/input/Input.h"

namespace engine::display {

class EventTranslator {
public:
    // Screen pixels per window coordinate (above 1 on high-density displays).
    void SetPixelScale(float scaleX, float scaleY);
    void Handle(const SDL_Event& event);
    // The engine's key for a key of the keyboard; KeyCode::None for keys the engine has not.
    static KeyCode KeyOf(SDL_Scancode scancode);
    bool paused() const { return paused_; }

private:
    // Window coordinates (y down) to screen pixels (y up).
    Vector2 ToScreen(float x, float y) const;
    int FingerIdOf(SDL_FingerID finger, bool began);
    void HandleWindow(const SDL_WindowEvent& event);

    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    bool paused_ = false;
    std::map<SDL_FingerID, int> fingers_;  // the platform's finger to the engine's small id
};

}  // namespace engine::display

/*
 * Feeds SDL events into the engine one at a time. Handle picks the kind of event, converts
 * positions to screen pixels with y up, and calls InputFeed for pointers, touches, keys and text,
 * or Engine for quit, focus and pause. Two pieces of state last between events: fingers_, which
 * gives each finger a small id from touch down to touch up, and paused_, which makes pause calls
 * fire on changes only. Mouse positions depend on SetPixelScale, while both mouse and finger
 * positions depend on the current Screen size.
 */
#include "engine/display/EventTranslator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Screen.h"

namespace engine::display {

// A scale that is zero, negative or NaN fails the comparison and becomes 1, so positions never
// collapse onto an edge or flip.
void EventTranslator::SetPixelScale(float scaleX, float scaleY) {
    scaleX_ = scaleX > 0.f ? scaleX : 1.f;
    scaleY_ = scaleY > 0.f ? scaleY : 1.f;
}

// The scale is applied before the flip, since the screen height is in pixels. With a height of
// 1200 and a scale of 2, window y 100 becomes 1200 - 200 = 1000.
Vector2 EventTranslator::ToScreen(float x, float y) const {
    return {x * scaleX_, static_cast<float>(Screen::height()) - y * scaleY_};
}

// Returns the id a finger already holds, even on a repeated touch down. With fingers 0 and 1 down,
// lifting the first frees 0, and the next finger gets 0 while the other keeps 1.
int EventTranslator::FingerIdOf(SDL_FingerID finger, bool began) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // A move or lift from a finger whose touch down was not seen gets no id, and Handle drops it,
    // so the engine gets no touch without a beginning.
    if (!began) return -1;
    // The lowest id no finger on the screen holds, as touch ids are numbered.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    fingers_.emplace(finger, id);
    return id;
}

// Letters and the digits 1 to 9 are mapped by offset, so SDL_SCANCODE_5 becomes Alpha1 + 4. This
// needs KeyCode to keep A to Z and Alpha1 to Alpha9 in unbroken runs. Scancodes name key
// positions, so the result does not follow the keyboard layout.
KeyCode EventTranslator::KeyOf(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    }
    switch (scancode) {
        // SDL places 0 after 9, outside the range above, so it needs a case of its own.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

void EventTranslator::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Engine::SetApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Engine::SetApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // One minimise can bring both MINIMIZED and HIDDEN; the flag lets only the first pause
            // the engine. In the same way, SHOWN for a window that was not paused resumes nothing.
            if (!paused_) {
                paused_ = true;
                Engine::SetApplicationPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (paused_) {
                paused_ = false;
                Engine::SetApplicationPause(false);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // SDL follows the close of the last window with SDL_QUIT, so the check here and in
            // Handle keeps one close from quitting twice.
            if (!Engine::QuitRequested()) Engine::Quit();
            break;
        default:
            break;
    }
}

void EventTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            if (!Engine::QuitRequested()) Engine::Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the finger itself is fed as a touch
            // SDL numbers the buttons left 1, middle 2, right 3, whereas the engine takes left 0,
            // right 1, middle 2. Further buttons stay at -1 and are ignored.
            int button = -1;
            if (event.button.button == SDL_BUTTON_LEFT) button = 0;
            if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
            if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
            if (button < 0) break;
            const Vector2 at = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                InputFeed::PointerDown(at, button);
            } else {
                InputFeed::PointerUp(at, button);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            InputFeed::PointerMove(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Vector2 at{event.tfinger.x * static_cast<float>(Screen::width()),
                             (1.f - event.tfinger.y) * static_cast<float>(Screen::height())};
            // The pixel scale plays no part for fingers: on a screen 800 pixels high, a finger at
            // y 0.25 lands at 600.
            const int id = FingerIdOf(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (event.type == SDL_FINGERDOWN) {
                InputFeed::TouchBegin(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                InputFeed::TouchMove(id, at);
            } else {
                InputFeed::TouchEnd(id, at);
                // Erased only after TouchEnd has used the id; from here on a new finger can take
                // it.
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;  // held keys stay held
            const KeyCode key = KeyOf(event.key.keysym.scancode);
            if (key == KeyCode::None) break;
            if (event.type == SDL_KEYDOWN) {
                InputFeed::KeyDown(key);
            } else {
                InputFeed::KeyUp(key);
            }
            break;
        }
        case SDL_TEXTINPUT:
            InputFeed::Text(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine::display

/*
 * Feeds hand-built SDL events to an EventTranslator and checks what the engine reports: pointer,
 * touches, keys, typed text, and the focus, pause and quit callbacks of a behaviour. Input is read
 * only after a Frames call, while the application callbacks are checked straight after Handle,
 * with no frame between. The screen is 200 x 100 pixels with y up, so SDL's y-down positions come
 * out flipped.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include <string>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/Screen.h"
#include "engine/display/EventTranslator.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Journals the application callbacks as words in order of arrival, so one comparison checks which
// calls came, in what order and how often.
class AppWatcher : public Behaviour {
public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

class EventTranslatorTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(200, 100);
    }
    // Motion and button positions live in different members of the SDL_Event union, so the type
    // decides which pair is filled. A type other than motion is built as a left-button event.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Takes x and y as SDL reports touches: fractions of the window from 0 to 1, y down, not the
    // window points that Mouse takes.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Sets only the scancode, not the key symbol, so the translation under test rests on the key's
    // position.
    static SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    // Window events share one SDL type; the kind of change is in window.event.
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    display::EventTranslator events;
};

TEST_F(EventTranslatorTest, MouseAndFingersBecomePointerAndTouchesInScreenPixels) {
    events.SetPixelScale(2.f, 2.f);  // a high-density window of 100 x 50 points
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    // Were this release taken, the button would no longer read as held below.
    SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONUP, 10, 20);
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // the platform's copy of a finger is not a second pointer
    events.Handle(synthetic);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Point (10, 20) times the scale 2 is pixel (20, 40) from the top, and 100 - 40 gives y 60
    // from the bottom.
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(20, 60));

    // Fractions scale by the screen size, without the pixel scale: 0.5 x 200 = 100 and (1 - 0.25)
    // x 100 = 75. SDL's ids 9001 and 42 become 0 and 1 in order of landing.
    events.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    events.Handle(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.9f));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 75));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(20, 10));

    events.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    events.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));  // a finger never seen going down
    Frames(1);
    // A lifted touch stays listed for one frame as Ended and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // A new finger takes the lowest free id again.
    events.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // Touches are listed in order of arrival, not of id: the older finger keeps index 0 with id 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(EventTranslatorTest, KeysTextBackAndWindowEventsReachTheEngine) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<AppWatcher>();
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "a");
    events.Handle(typed);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_EQ(Input::inputString(), "a");
    // An auto-repeat of a held key is no new press: GetKeyDown stays false while GetKey stays
    // true.
    events.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A, true));
    events.Handle(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // The back key of Android devices shares Escape, and a key without a mapping gives None.
    EXPECT_EQ(display::EventTranslator::KeyOf(SDL_SCANCODE_AC_BACK), KeyCode::Escape);
    EXPECT_EQ(display::EventTranslator::KeyOf(SDL_SCANCODE_0), KeyCode::Alpha0);
    EXPECT_EQ(display::EventTranslator::KeyOf(SDL_SCANCODE_F5), KeyCode::None);

    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    events.Handle(Window(SDL_WINDOWEVENT_HIDDEN));  // already paused: told once
    events.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(Engine::QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit);
    // Closing the window asks to quit as well, yet the callback has run only once after both
    // events.
    events.Handle(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Engine::QuitRequested());
    EXPECT_EQ(watcher->seen.back(), "quit");
    EXPECT_EQ(std::count(watcher->seen.begin(), watcher->seen.end(), "quit"), 1);
}

}  // namespace

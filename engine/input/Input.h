#pragma once
// Scripted input: mouse buttons, touches with phases and keys, as polled by game code. Events are
// fed through InputFeed (tests, the window backend) and applied at the start of the next frame
// (the engine's Input phase), so "went down this frame" flags hold for exactly one frame.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Home,
    End,
    KeypadEnter,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count,  // not a key: the number of key codes
};

// Numbered as the platform numbers them (began 0 ... canceled 4).
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen; positions in screen pixels, y up from the bottom.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the last frame
    float deltaTime = 0;    // seconds since the last change of position
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;  // quick taps at about the same place count up
};

class Input {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    // Held now / went down this frame / went up this frame. False for buttons outside 0..2.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pointer position in screen pixels (z 0).
    static Vector3 mousePosition();
    // True once a real mouse has reported (simulated touches do not count).
    static bool mousePresent();

    static int touchCount();
    // Touch i of this frame, 0 <= i < touchCount (throws std::out_of_range otherwise).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    // When false, only one touch at a time is reported; further fingers are ignored. Default true.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // When true (the default) the first touch also drives mouse button 0 and the mouse position.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Some key or mouse button is held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame (UTF-8). Backspace appears as '\b', Return as '\n'.
    static const std::string& inputString();
    // Whether the platform's back key leaves the application by itself. Default false.
    static bool backButtonLeavesApp();
    static void SetBackButtonLeavesApp(bool leaves);

    // Listeners run in the Input phase right after the frame's input is applied (the UI event
    // system uses this). Returns a token for RemoveAfterInputListener.
    static std::size_t AddAfterInputListener(std::function<void()> listener);
    static void RemoveAfterInputListener(std::size_t token);

private:
    friend class InputFeed;
};

// Feeds input events; each takes effect at the start of the next frame. Events of one device that
// would change the same button, key or finger twice in one frame wait for the following frame, in
// order; consecutive moves of one pointer merge.
class InputFeed {
public:
    static void PointerDown(Vector2 position, int button = 0);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position, int button = 0);
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Typed text (UTF-8), added to the next frame's inputString.
    static void Text(const std::string& utf8);
    // Number of events still waiting.
    static std::size_t Pending();
    // Drops waiting events and every held button, key and touch (also done by Engine::Reset).
    static void Clear();
};

}  // namespace engine

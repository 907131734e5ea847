/*
 * Collects raw mouse, touch, key and text events in a queue and turns them into a steady picture
 * of input for each frame. InputFeed only queues; BeginFrame, run by the engine's input phase,
 * clears the last frame's edges, applies what fits into this frame, copies the touches and then
 * calls the after-input listeners. Apply refuses an event that would hide an earlier change from
 * the game, and that event and all behind it wait for the next frame. The Input getters read the
 * one shared state, so their answers hold from one BeginFrame to the next unless the feed is
 * cleared.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr const char* kTouchIndexOutOfRange = "Input::GetTouch: index out of range";
constexpr const char* kListenerThrew = "Input: after-input listener failed: ";
constexpr const char* kUnknownException = "unknown exception";
// A touch that starts this soon and this close after the last one ended counts as a repeated tap.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 40.f;

enum class FeedKind {
    MouseDown,
    MouseMove,
    MouseUp,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    KeyDown,
    KeyUp,
    Text
};

// One queued event. Parts its kind does not use stay empty: a cancel, for instance, carries no
// position.
struct FeedEvent {
    FeedKind kind;
    int id = 0;  // button, finger id or key code
    Vector2 position;
    std::string text;
};

// A touch as the game sees it, plus the marks that decide whether another event for the same
// finger still fits into this frame.
struct TouchState {
    Touch touch;
    bool changedThisFrame = false;  // began, ended or canceled this frame
    bool movedThisFrame = false;
    // Time of the touch's start or latest move; the next move takes its deltaTime from it.
    double lastChange = 0;
};

struct AfterInputListener {
    std::size_t token;
    std::function<void()> fn;
};

constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
    std::vector<FeedEvent> queue;
    std::vector<FeedEvent> deferred;
    // Mouse.
    std::array<bool, Input::kMouseButtons> held{}, down{}, up{};
    Vector2 mousePosition;
    bool mousePresent = false;
    // Set by any real mouse event, and makes a following button event wait. The flag below is set
    // by button events alone, and makes moves wait as well.
    bool mouseEventThisFrame = false;
    bool mouseTransitionThisFrame = false;
    // Touches, in the order they began.
    std::vector<TouchState> touchStates;
    // The copy handed to the game, rebuilt once a frame after the events are applied.
    std::vector<Touch> touches;
    bool multiTouch = true;
    bool simulateMouse = true;
    bool backButtonLeavesApp = false;
    // It is -1 when there is none. When this finger lifts, another finger that is still down does
    // not take over.
    int primaryFinger = -1;  // the finger that drives the simulated mouse
    // Far in the past, so that the first touch is not taken for a repeated tap.
    double lastTapEnd = -1e9;
    Vector2 lastTapPosition;
    int lastTapCount = 0;
    // Keys.
    std::array<bool, kKeyCount> keyHeld{}, keyDown{}, keyUp{}, keyChanged{};
    std::string inputString;
    // Hooks.
    std::size_t frameHook = 0;
    bool resetHooked = false;
    std::vector<AfterInputListener> listeners;
    std::size_t nextListenerToken = 1;
    // Above zero while listeners are being called; entries may then be emptied but not erased.
    int listenerWalking = 0;
};

InputState& S() {
    static InputState s;
    return s;
}

void BeginFrame();

// Registers the reset hook and the per-frame hook on first use; later calls find them in place.
void EnsureHooked() {
    auto& s = S();
    if (!s.resetHooked) {
        s.resetHooked = true;
        Engine::AddResetHook([] { InputFeed::Clear(); });
    }
    if (s.frameHook == 0) s.frameHook = Engine::AddHook(FramePhase::Input, [] { BeginFrame(); });
}

void Enqueue(FeedEvent event) {
    EnsureHooked();
    S().queue.push_back(std::move(event));
}

// Also finds a touch that ended this frame, since those stay in the list until the next one
// begins. Callers that need a finger still down check IsLive too.
TouchState* FindTouch(int fingerId) {
    for (auto& t : S().touchStates) {
        if (t.touch.fingerId == fingerId) return &t;
    }
    return nullptr;
}

bool IsLive(const TouchState& t) { return t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled; }

bool LiveTouchExists() {
    for (auto& t : S().touchStates) {
        if (IsLive(t)) return true;
    }
    return false;
}

// The simulated mouse never fights a real button that is already busy this frame.
void SimulateMouseButton(bool pressed, Vector2 position) {
    // Leaves mousePresent and the per-frame mouse flags alone, so a simulated press neither
    // reports a mouse nor makes real mouse events wait.
    auto& s = S();
    if (s.mouseTransitionThisFrame) return;
    s.mousePosition = position;
    if (s.held[0] == pressed) return;
    s.held[0] = pressed;
    (pressed ? s.down : s.up)[0] = true;
}

// Applies one event; returns false when it must wait for the next frame.
bool Apply(const FeedEvent& e) {
    auto& s = S();
    const double now = Time::unscaledTime();
    switch (e.kind) {
        case FeedKind::MouseMove:
            // A move after a press or release would shift the position the game reads for that
            // click, so it waits.
            if (s.mouseTransitionThisFrame) return false;
            s.mousePresent = true;
            s.mouseEventThisFrame = true;
            s.mousePosition = e.position;
            return true;
        case FeedKind::MouseDown:
        case FeedKind::MouseUp: {
            // A button event needs a frame with no earlier mouse event. A move, press and release
            // queued together therefore take three frames, and the game sees the press and the
            // release each at its own position.
            if (s.mouseEventThisFrame) return false;
            s.mousePresent = true;
            s.mouseEventThisFrame = true;
            s.mouseTransitionThisFrame = true;
            s.mousePosition = e.position;
            // An unknown button still moves the pointer and uses up the frame's mouse turn, but
            // sets no button state.
            if (e.id < 0 || e.id >= Input::kMouseButtons) return true;
            const bool pressed = e.kind == FeedKind::MouseDown;
            auto b = static_cast<std::size_t>(e.id);
            // A second press without a release between them sets no new down edge.
            if (s.held[b] != pressed) {
                s.held[b] = pressed;
                (pressed ? s.down : s.up)[b] = true;
            }
            return true;
        }
        case FeedKind::TouchBegin: {
            if (TouchState* existing = FindTouch(e.id)) {
                // Ended this frame: begins again next frame. Still down: a finger cannot go down twice.
                return !(existing->changedThisFrame || existing->movedThisFrame);
            }
            const bool first = !LiveTouchExists();
            // Nothing is stored for the extra finger, so its later moves and end find no touch and
            // are dropped.
            if (!s.multiTouch && !first) return true;  // extra fingers are ignored
            TouchState t;
            t.touch.fingerId = e.id;
            t.touch.position = e.position;
            t.touch.phase = TouchPhase::Began;
            const bool repeated = now - s.lastTapEnd <= kMultiTapSeconds &&
                                  Vector2::Distance(e.position, s.lastTapPosition) <= kMultiTapPixels;
            // If a tap with count 1 ends at (100, 100) and a touch starts 0.2 seconds later at
            // (110, 100), the gap is within 0.3 seconds and 10 pixels within 40, so the count is
            // 2. A start after 0.5 seconds counts as 1 again.
            t.touch.tapCount = repeated ? s.lastTapCount + 1 : 1;
            t.changedThisFrame = true;
            t.lastChange = now;
            s.touchStates.push_back(t);
            if (first && s.simulateMouse) {
                s.primaryFinger = e.id;
                SimulateMouseButton(true, e.position);
            }
            return true;
        }
        case FeedKind::TouchMove: {
            TouchState* t = FindTouch(e.id);
            if (!t || !IsLive(*t)) return true;  // not down (or ignored): dropped
            // The touch began this frame; the move waits so that the game sees the Began phase at
            // the starting position.
            if (t->changedThisFrame) return false;
            // Several moves in one frame add up: from x 0 to 3 and then to 5 gives a delta of 5,
            // because the frame started from zero.
            t->touch.deltaPosition += e.position - t->touch.position;
            t->touch.position = e.position;
            t->touch.phase = TouchPhase::Moved;
            t->touch.deltaTime = static_cast<float>(now - t->lastChange);
            t->lastChange = now;
            t->movedThisFrame = true;
            if (e.id == s.primaryFinger && !s.mouseTransitionThisFrame) s.mousePosition = e.position;
            return true;
        }
        case FeedKind::TouchEnd:
        case FeedKind::TouchCancel: {
            TouchState* t = FindTouch(e.id);
            if (!t || !IsLive(*t)) return true;
            // An end waits for a frame of its own, so a quick tap shows Began in one frame and
            // Ended in the next, and a last move is not overwritten.
            if (t->changedThisFrame || t->movedThisFrame) return false;
            // A cancel keeps the last known position, since its event has none, and does not count
            // as a tap.
            if (e.kind == FeedKind::TouchEnd) {
                t->touch.deltaPosition = e.position - t->touch.position;
                t->touch.position = e.position;
                s.lastTapEnd = now;
                s.lastTapPosition = e.position;
                s.lastTapCount = t->touch.tapCount;
            }
            t->touch.phase = e.kind == FeedKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            t->changedThisFrame = true;
            // Goes by the recorded finger and not by simulateMouse, so switching simulation off
            // during a touch does not skip the release.
            if (e.id == s.primaryFinger) {
                s.primaryFinger = -1;
                SimulateMouseButton(false, t->touch.position);
            }
            return true;
        }
        case FeedKind::KeyDown:
        case FeedKind::KeyUp: {
            auto k = static_cast<std::size_t>(e.id);
            // Index 0 is no key. A negative code turns into a huge index and is dropped by the
            // same test.
            if (k == 0 || k >= kKeyCount) return true;
            // Each key changes at most once a frame: a press and release queued together show down
            // in this frame and up in the next.
            if (s.keyChanged[k]) return false;
            const bool pressed = e.kind == FeedKind::KeyDown;
            // Repeated presses of a held key end here, so they give no new down edge and no
            // further control character below.
            if (s.keyHeld[k] == pressed) return true;
            s.keyHeld[k] = pressed;
            s.keyChanged[k] = true;
            (pressed ? s.keyDown : s.keyUp)[k] = true;
            if (pressed && e.id == static_cast<int>(KeyCode::Backspace)) s.inputString += '\b';
            if (pressed &&
                (e.id == static_cast<int>(KeyCode::Return) || e.id == static_cast<int>(KeyCode::KeypadEnter))) {
                s.inputString += '\n';
            }
            return true;
        }
        case FeedKind::Text:
            s.inputString += e.text;
            return true;
    }
    return true;
}

// Ends the previous frame: edges and typed text go, while held buttons and keys stay.
void ClearFrameFlags() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.keyChanged.fill(false);
    s.inputString.clear();
    s.mouseEventThisFrame = false;
    s.mouseTransitionThisFrame = false;
    // Ended and canceled touches are dropped only now, so the game had a whole frame to see them.
    std::erase_if(s.touchStates, [](const TouchState& t) { return !IsLive(t); });
    for (auto& t : s.touchStates) {
        t.changedThisFrame = false;
        t.movedThisFrame = false;
        // A live touch counts as resting until a move in this frame says otherwise.
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2{};
    }
}

void BeginFrame() {
    auto& s = S();
    ClearFrameFlags();
    // Apply in order; once one event waits, every later one waits too so order is kept.
    s.deferred.clear();
    bool waiting = false;
    for (auto& e : s.queue) {
        // Once waiting is set, Apply is not even tried. Skipping ahead could, for example, put
        // typed text before the key press that came first.
        if (!waiting && Apply(e)) continue;
        waiting = true;
        s.deferred.push_back(std::move(e));
    }
    // The waiting events become the front of the queue, and events fed later line up behind them.
    s.queue.swap(s.deferred);
    s.deferred.clear();
    s.touches.clear();
    for (auto& t : s.touchStates) s.touches.push_back(t.touch);

    // Listeners run last, so they see the finished state of this frame. One that throws is logged
    // and the rest still run.
    s.listenerWalking++;
    const std::size_t n = s.listeners.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!s.listeners[i].fn) continue;
        try {
            s.listeners[i].fn();
        } catch (const std::exception& e) {
            Log::Error(std::string(kListenerThrew) + e.what());
        } catch (...) {
            Log::Error(std::string(kListenerThrew) + kUnknownException);
        }
    }
    s.listenerWalking--;
    // Listeners removed during the walk were only emptied; their entries go now that no index
    // depends on them.
    if (s.listenerWalking == 0) std::erase_if(s.listeners, [](const AfterInputListener& l) { return !l.fn; });
}

bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtons; }
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

}  // namespace

bool Input::GetMouseButton(int button) { return ValidButton(button) && S().held[static_cast<std::size_t>(button)]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().down[static_cast<std::size_t>(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().up[static_cast<std::size_t>(button)]; }
Vector3 Input::mousePosition() { return Vector3(S().mousePosition); }
bool Input::mousePresent() { return S().mousePresent; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& touches = S().touches;
    // Valid indices run from 0 to touchCount() - 1, so with no touches every index throws.
    if (index < 0 || index >= static_cast<int>(touches.size())) throw std::out_of_range(kTouchIndexOutOfRange);
    return touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::simulateMouseWithTouches() { return S().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate) { S().simulateMouse = simulate; }

bool Input::GetKey(KeyCode key) { return ValidKey(key) && S().keyHeld[static_cast<std::size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && S().keyDown[static_cast<std::size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && S().keyUp[static_cast<std::size_t>(key)]; }
bool Input::backButtonLeavesApp() { return S().backButtonLeavesApp; }
void Input::SetBackButtonLeavesApp(bool leaves) {
    EnsureHooked();
    S().backButtonLeavesApp = leaves;
}

// Mouse buttons count too, and so does a touch while it holds the simulated button.
bool Input::anyKey() {
    auto& s = S();
    return std::find(s.keyHeld.begin(), s.keyHeld.end(), true) != s.keyHeld.end() ||
           std::find(s.held.begin(), s.held.end(), true) != s.held.end();
}

bool Input::anyKeyDown() {
    auto& s = S();
    return std::find(s.keyDown.begin(), s.keyDown.end(), true) != s.keyDown.end() ||
           std::find(s.down.begin(), s.down.end(), true) != s.down.end();
}

const std::string& Input::inputString() { return S().inputString; }

std::size_t Input::AddAfterInputListener(std::function<void()> listener) {
    EnsureHooked();
    auto& s = S();
    std::size_t token = s.nextListenerToken++;
    s.listeners.push_back(AfterInputListener{token, std::move(listener)});
    return token;
}

void Input::RemoveAfterInputListener(std::size_t token) {
    auto& s = S();
    for (auto& l : s.listeners) {
        // Emptied first, as the walk in BeginFrame goes by index and erasing there would make it
        // skip a listener. An unknown token changes nothing.
        if (l.token == token) l.fn = nullptr;
    }
    if (s.listenerWalking == 0) std::erase_if(s.listeners, [](const AfterInputListener& l) { return !l.fn; });
}

void InputFeed::PointerDown(Vector2 position, int button) { Enqueue({FeedKind::MouseDown, button, position, {}}); }
void InputFeed::PointerMove(Vector2 position) { Enqueue({FeedKind::MouseMove, 0, position, {}}); }
void InputFeed::PointerUp(Vector2 position, int button) { Enqueue({FeedKind::MouseUp, button, position, {}}); }
void InputFeed::TouchBegin(int fingerId, Vector2 position) { Enqueue({FeedKind::TouchBegin, fingerId, position, {}}); }
void InputFeed::TouchMove(int fingerId, Vector2 position) { Enqueue({FeedKind::TouchMove, fingerId, position, {}}); }
void InputFeed::TouchEnd(int fingerId, Vector2 position) { Enqueue({FeedKind::TouchEnd, fingerId, position, {}}); }
void InputFeed::TouchCancel(int fingerId) { Enqueue({FeedKind::TouchCancel, fingerId, {}, {}}); }
void InputFeed::KeyDown(KeyCode key) { Enqueue({FeedKind::KeyDown, static_cast<int>(key), {}, {}}); }
void InputFeed::KeyUp(KeyCode key) { Enqueue({FeedKind::KeyUp, static_cast<int>(key), {}, {}}); }
void InputFeed::Text(const std::string& utf8) {
    if (!utf8.empty()) Enqueue({FeedKind::Text, 0, {}, utf8});
}
// Includes events that were held back by an earlier frame.
std::size_t InputFeed::Pending() { return S().queue.size(); }

// Drops input at once, without up edges or Ended touches for what was held, and restores the
// settings to their defaults. Listeners stay registered and keep their tokens.
void InputFeed::Clear() {
    auto& s = S();
    s.queue.clear();
    s.deferred.clear();
    s.held.fill(false);
    s.keyHeld.fill(false);
    ClearFrameFlags();
    s.touchStates.clear();
    s.touches.clear();
    s.mousePosition = Vector2{};
    s.mousePresent = false;
    s.multiTouch = true;
    s.simulateMouse = true;
    s.backButtonLeavesApp = false;
    s.primaryFinger = -1;
    // Enough to forget the last tap; its position no longer matters once the time test fails.
    s.lastTapEnd = -1e9;
    s.lastTapCount = 0;
}

}  // namespace engine

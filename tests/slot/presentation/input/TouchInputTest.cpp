/*
 * Checks two ways of turning pointer input into messages for scene objects: a source that polls
 * mouse and touches, and a pad driven by the events of a screen-wide UI image. Targets with box
 * colliders write each message to a shared journal, and the tests feed input, step frames and
 * compare the whole journal, so order and repeats both count. The polling source reports a release
 * twice, the pad once. On top of that come a sprite button fed by the polling source, the touch
 * arguments' axis choice, and a UI element that passes its events to one below it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/input/EventPermeate.h"
#include "slot/presentation/input/SceneButton.h"
#include "slot/presentation/input/TouchPad.h"
#include "slot/presentation/input/TouchPadEventArgs.h"
#include "slot/presentation/input/TouchPadMessageTarget.h"
#include "slot/presentation/input/TouchPadS.h"

namespace {

using engine::InputFeed;
using engine::Vector2;
using Lines = std::vector<std::string>;

// The default 1080 x 1920 screen under an orthographic camera of half height 5: 192 pixels per
// world unit, world (0, 0) at the screen centre.
Vector2 ScreenOf(float x, float y) { return {540.f + 192.f * x, 960.f + 192.f * y}; }

class TouchInputTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        MakeCamera();
    }
    // Kept apart from SetUp because a test that resets the engine has to make the camera again.
    static void MakeCamera() {
        engine::GameObject* cameraObject = Make("Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>()->isMain = true;
    }

    // A touch target with a unit box collider at (x, y, z) whose notifications go to the journal.
    TouchPadMessageTarget* Target(const std::string& name, float x, float y = 0.f, float z = 0.f) {
        engine::GameObject* go = Make(name.c_str());
        go->transform()->SetPosition({x, y, z});
        go->AddComponent<engine::BoxCollider2D>();
        auto* target = go->AddComponent<TouchPadMessageTarget>();
        Listen(target, name);
        return target;
    }
    void Listen(TouchPadMessageTarget* target, const std::string& name) {
        // The name is copied into every listener, while the listener writes through the fixture,
        // which has to outlive the target's events.
        auto note = [this, name](const char* what) {
            return [this, name, what](TouchPadEventArgs&) { lines.push_back(name + " " + what); };
        };
        target->PointerDownEvent.Subscribe(note("down"));
        target->DragBeginEvent.Subscribe(note("begin"));
        target->DragEnterEvent.Subscribe(note("enter"));
        target->DragExitEvent.Subscribe(note("exit"));
        target->DragDropEvent.Subscribe(note("drop"));
        target->PointerUpEvent.Subscribe(note("up"));
        target->DragEvent.Subscribe(note("drag"));
    }
    TouchPadS* Poller(bool onlyTop = true) {
        auto* pad = Make("TouchPadS")->AddComponent<TouchPadS>();
        pad->onlyTopCollider = onlyTop;
        return pad;
    }
    // An overlay canvas with a ray caster, and an image of size at a screen point.
    engine::Image* UiImage(const char* name, Vector2 screen, Vector2 size) {
        // The canvas, ray caster and event system are made on first use and shared by later
        // images. canvas_ is not cleared by an engine reset, so a test that resets after calling
        // this would have to clear it.
        if (!canvas_) {
            canvas_ = engine::GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
            canvas_->gameObject()->AddComponent<engine::GraphicRaycaster>();
            Make("EventSystem")->AddComponent<engine::EventSystem>();
        }
        auto* rect = static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>(name, canvas_->transform())->transform());
        rect->SetSizeDelta(size);
        // Anchored positions count from the canvas centre, so the screen point (300, 300) becomes
        // (-240, -660).
        rect->SetAnchoredPosition({screen.x - 540.f, screen.y - 960.f});
        return rect->gameObject()->AddComponent<engine::Image>();
    }

    Lines lines;
    engine::Canvas* canvas_ = nullptr;
};

TEST_F(TouchInputTest, PolledMouseDragFromOneColliderOntoAnother) {
    Target("A", 0.f);
    Target("B", 2.f);
    Poller();
    Frames(1);
    InputFeed::PointerDown(ScreenOf(0, 0));
    Frames(2);  // the press, then one held frame: a drag step without movement
    InputFeed::PointerMove(ScreenOf(2, 0));
    Frames(1);
    InputFeed::PointerUp(ScreenOf(2, 0));
    Frames(2);
    // The drop follows the second of the two releases, and both go to B, the object under the
    // pointer by then. A hears nothing after its exit.
    EXPECT_EQ(lines, (Lines{"A down", "A begin", "A drag", "A exit", "B enter", "B up", "B up", "B drop"}));
}

TEST_F(TouchInputTest, PolledReleaseWithoutMovingRepeatsTheRelease) {
    Target("A", 0.f);
    TouchPadS* pad = Poller();
    Frames(1);
    InputFeed::PointerDown(ScreenOf(0, 0));
    // Press and release are fed together; the frames that follow let both, and the repeated
    // release, play out.
    InputFeed::PointerUp(ScreenOf(0, 0));
    Frames(3);
    EXPECT_EQ(lines, (Lines{"A down", "A up", "A up", "A drop"}));
    EXPECT_FALSE(pad->IsTouched());
    EXPECT_EQ(pad->TrackedPointerId(), TouchPadS::kNoPointer);
}

TEST_F(TouchInputTest, PolledTouchFollowsItsFinger) {
    Target("A", 0.f);
    Target("B", 2.f);
    TouchPadS* pad = Poller();
    Frames(1);
    // A finger id other than 0 shows that the source tracks the id and not the touch's place in a
    // list.
    InputFeed::TouchBegin(3, ScreenOf(0, 0));
    Frames(2);  // a stationary touch makes no drag step
    EXPECT_EQ(pad->TrackedPointerId(), 3);
    InputFeed::TouchMove(3, ScreenOf(2, 0));
    Frames(1);
    InputFeed::TouchEnd(3, ScreenOf(2, 0));
    Frames(2);
    // Unlike the held mouse, the stationary finger adds no "A drag" between begin and exit.
    EXPECT_EQ(lines, (Lines{"A down", "A begin", "A exit", "B enter", "B up", "B up", "B drop"}));
}

TEST_F(TouchInputTest, TouchAlreadyMovingWhenFirstSeenIsNeverFollowed) {
    Target("A", 0.f);
    Target("B", 2.f);
    InputFeed::TouchBegin(0, ScreenOf(0, 0));
    Frames(1);
    // The source is made after the finger went down, so it never sees the touch begin and has no
    // pointer to follow.
    TouchPadS* pad = Poller();
    InputFeed::TouchMove(0, ScreenOf(1, 0));
    Frames(1);
    // Being touched and following a pointer are separate: the first is true here although no
    // target hears anything.
    EXPECT_TRUE(pad->IsTouched());
    InputFeed::TouchMove(0, ScreenOf(2, 0));
    Frames(1);
    InputFeed::TouchEnd(0, ScreenOf(2, 0));
    Frames(2);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(pad->IsTouched());
}

TEST_F(TouchInputTest, OverlappingCollidersTopOnlyOrAll) {
    struct Row {
        bool onlyTop;
        Lines expected;
    };
    const std::vector<Row> rows = {
        {true, {"near down", "near up", "near up", "near drop"}},
        {false, {"near down", "far down", "near up", "far up", "near up", "near drop", "far up", "far drop"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.onlyTop);
        // The reset also removes the fixture's camera, and the journal belongs to the fixture, so
        // both are renewed for each row.
        engine::Engine::Reset();
        lines.clear();
        MakeCamera();
        Target("far", 0.f, 0.f, 1.f);
        Target("near", 0.f, 0.f, 0.f);
        Poller(row.onlyTop);
        Frames(1);
        InputFeed::PointerDown(ScreenOf(0, 0));
        InputFeed::PointerUp(ScreenOf(0, 0));
        Frames(3);
        EXPECT_EQ(lines, row.expected);
    }
}

TEST_F(TouchInputTest, ColliderBehindAUiPanelIsNotTouched) {
    Target("behind", 2.f, 0.f, 20.f);
    Target("open", -2.f, 0.f, 20.f);
    // The panel need not cover the whole 192 pixel box: what counts is that it lies under the
    // pressed point.
    UiImage("Panel", ScreenOf(2, 0), {100, 100});
    Poller();
    Frames(1);
    InputFeed::PointerDown(ScreenOf(2, 0));
    InputFeed::PointerUp(ScreenOf(2, 0));
    Frames(3);
    EXPECT_TRUE(lines.empty());
    // The same canvas is still there, so this shows that only the panel's area blocks touches and
    // not the canvas as a whole.
    InputFeed::PointerDown(ScreenOf(-2, 0));
    InputFeed::PointerUp(ScreenOf(-2, 0));
    Frames(3);
    EXPECT_EQ(lines, (Lines{"open down", "open up", "open up", "open drop"}));
}

// Replaces polling with a pad on a UI image that fills the 1080 x 1920 screen, so every press
// lands on the pad first and reaches colliders through it. No polling source is made, or each
// message would arrive from both.
class TouchPadTest : public TouchInputTest {
protected:
    void SetUp() override {
        TouchInputTest::SetUp();
        engine::Image* catcher = UiImage("Catcher", {540, 960}, {1080, 1920});
        pad = catcher->gameObject()->AddComponent<TouchPad>();
    }
    TouchPad* pad = nullptr;
};

TEST_F(TouchPadTest, DragAcrossObjectsAndReleaseOnce) {
    Target("A", 0.f);
    Target("B", 2.f);
    InputFeed::PointerDown(ScreenOf(0, 0));
    Frames(1);
    EXPECT_TRUE(pad->IsTouched());
    // The box reaches 96 pixels from its centre, so a 20 pixel move stays on A and yields a drag
    // instead of an exit.
    InputFeed::PointerMove(ScreenOf(0, 0) + Vector2{20, 0});  // past the drag threshold, still on A
    Frames(1);
    InputFeed::PointerMove(ScreenOf(2, 0));
    Frames(1);
    InputFeed::PointerUp(ScreenOf(2, 0));
    Frames(1);
    EXPECT_EQ(lines, (Lines{"A down", "A begin", "A drag", "A exit", "B enter", "B up", "B drop"}));
    EXPECT_FALSE(pad->IsTouched());
}

TEST_F(TouchPadTest, ReleaseOverThePressedColliderAndScreenEvents) {
    Target("A", 0.f);
    Lines screen;
    pad->ScreenPointerDownEvent.Subscribe([&screen](TouchPadEventArgs&) { screen.push_back("down"); });
    pad->ScreenPointerUpEvent.Subscribe([&screen](TouchPadEventArgs&) { screen.push_back("up"); });
    InputFeed::TouchBegin(0, ScreenOf(0, 0));
    Frames(1);
    // Asserted, not just expected, because the next line dereferences the arguments.
    ASSERT_NE(pad->EventArgs(), nullptr);
    EXPECT_EQ(pad->EventArgs()->firstTarget->GetName(), "A");
    InputFeed::TouchEnd(0, ScreenOf(0, 0));
    Frames(2);  // the lifted finger also leaves the catcher: that changes nothing more
    EXPECT_EQ(lines, (Lines{"A down", "A up", "A drop"}));
    EXPECT_EQ(screen, (Lines{"down", "up"}));
}

TEST_F(TouchPadTest, SecondPointerAndInactivePadAreIgnored) {
    Target("A", 0.f);
    Target("B", 2.f);
    InputFeed::TouchBegin(0, ScreenOf(0, 0));
    Frames(1);
    // The second finger lands on B while the first still holds A; B must hear nothing.
    InputFeed::TouchBegin(1, ScreenOf(2, 0));
    Frames(1);
    EXPECT_EQ(lines, (Lines{"A down"}));
    InputFeed::TouchEnd(0, ScreenOf(0, 0));
    InputFeed::TouchEnd(1, ScreenOf(2, 0));
    Frames(2);
    // The releases above also write messages, so the journal is emptied before the second half.
    lines.clear();

    pad->SetTouchActivity(false);
    InputFeed::PointerDown(ScreenOf(0, 0));
    Frames(1);
    // Switching activity off silences the targets, but the pad still keeps track of being touched.
    EXPECT_TRUE(pad->IsTouched());
    InputFeed::PointerUp(ScreenOf(0, 0));
    Frames(1);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(pad->IsTouched());
}

// Puts a sprite button at the screen centre and lets a polling source drive it, so the button has
// to cope with the repeated release. Clicks are recorded through both of its events.
class SceneButtonTest : public TouchInputTest {
protected:
    void SetUp() override {
        TouchInputTest::SetUp();
        engine::GameObject* go = Make("Button");
        go->AddComponent<engine::BoxCollider2D>();
        renderer = go->AddComponent<engine::SpriteRenderer>();
        button = go->AddComponent<SceneButton>();
        button->normalSprite = normal;
        button->pressedSprite = pressed;
        renderer->sprite = normal;
        button->clickEvent.AddListener([this] { ++clicks; });
        button->clickEventAction.Subscribe([this](SceneButton* b) { actions.push_back(b); });
        Poller();
        Frames(1);
    }
    // Three frames cover the press, the release and its repeat; with fewer, a test could look at
    // the button too early.
    void Tap() {
        InputFeed::PointerDown(ScreenOf(0, 0));
        InputFeed::PointerUp(ScreenOf(0, 0));
        Frames(3);
    }
    // The tests compare sprites by pointer, so two separate empty sprites are enough to tell the
    // looks apart.
    std::shared_ptr<engine::Sprite> normal = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> pressed = std::make_shared<engine::Sprite>();
    engine::SpriteRenderer* renderer = nullptr;
    SceneButton* button = nullptr;
    int clicks = 0;
    std::vector<SceneButton*> actions;
};

TEST_F(SceneButtonTest, PressShowsThePressedSpriteAndReleaseClicksOnce) {
    InputFeed::PointerDown(ScreenOf(0, 0));
    Frames(1);
    EXPECT_EQ(renderer->sprite, pressed);
    InputFeed::PointerUp(ScreenOf(0, 0));
    Frames(2);
    EXPECT_EQ(renderer->sprite, normal);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(clicks, 1);  // the second release of the polling source finds no press
    EXPECT_EQ(actions, (std::vector<SceneButton*>{button}));
}

TEST_F(SceneButtonTest, PressDraggedOffGetsNoClickAndKeepsItsLook) {
    InputFeed::PointerDown(ScreenOf(0, 0));
    Frames(1);
    // Three units lie far outside the half-unit reach of the button's box.
    InputFeed::PointerMove(ScreenOf(3, 0));
    Frames(1);
    InputFeed::PointerUp(ScreenOf(3, 0));
    Frames(2);
    EXPECT_EQ(clicks, 0);
    // Leaving the button does not bring the normal sprite back, and the release elsewhere does not
    // reach it.
    EXPECT_EQ(renderer->sprite, pressed);
}

TEST_F(SceneButtonTest, FixedButtonTogglesAndCodeCanSetItsState) {
    button->canFixed = true;
    Tap();
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(renderer->sprite, pressed);
    // A fixed button keeps its state after release, so it takes a second tap to let go. Both taps
    // count as clicks.
    Tap();
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(renderer->sprite, normal);
    EXPECT_EQ(clicks, 2);

    button->SetPressed();
    EXPECT_EQ(renderer->sprite, pressed);
    button->Release();
    EXPECT_EQ(renderer->sprite, normal);
}

TEST_F(SceneButtonTest, NotInteractableIgnoresPresses) {
    button->interactable = false;
    Tap();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(renderer->sprite, normal);
}

// Uses no fixture, so the engine is reset by hand.
TEST(TouchPadEventArgsTest, PriorAxisFollowsTheDominantMovedDelta) {
    engine::Engine::Reset();
    TouchPadEventArgs args;
    // Equal sizes, 3 and 3, go to the vertical axis, and the sign is dropped: (0, 1) and not (0,
    // -1).
    args.SetTouch({10, 10}, {3, -3}, engine::TouchPhase::Moved, true);
    EXPECT_EQ(args.PriorAxe(), (Vector2{0, 1}));
    // 5 is larger than 2, so the axis turns horizontal, again without the sign.
    args.SetTouch({10, 10}, {-5, 2}, engine::TouchPhase::Moved, true);
    EXPECT_EQ(args.PriorAxe(), (Vector2{1, 0}));
    // Only a Moved phase updates the axis and the last drag direction. This Ended delta of (0, 9)
    // shows in DragDirection alone, while the other two keep what (-5, 2) gave them.
    args.SetTouch({10, 10}, {0, 9}, engine::TouchPhase::Ended, true);
    EXPECT_EQ(args.PriorAxe(), (Vector2{1, 0}));
    EXPECT_EQ(args.LastDragDirection(), (Vector2{-5, 2}));
    EXPECT_EQ(args.DragDirection(), (Vector2{0, 9}));
    EXPECT_EQ(args.GetIconDrag(), nullptr);
}

// Records the pointer events it gets.
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    // Borrowed from the fixture and used without a null check, so it has to be set before the
    // first event.
    Lines* lines = nullptr;
    void OnPointerDown(engine::PointerEventData&) override { lines->push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { lines->push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { lines->push_back("click"); }
};

TEST_F(TouchInputTest, PermeatingElementPassesItsEventsToTheTargetBelow) {
    engine::Image* below = UiImage("Below", {300, 300}, {200, 200});
    below->gameObject()->AddComponent<PointerRecorder>()->lines = &lines;
    engine::Image* above = UiImage("Above", {300, 300}, {200, 200});
    // Both images cover the same area and the later one lies on top, so the recorder below gets an
    // event only if the upper element hands it on.
    above->gameObject()->AddComponent<EventPermeate>()->target = below->gameObject();
    InputFeed::PointerDown({300, 300});
    InputFeed::PointerUp({300, 300});
    Frames(2);
    EXPECT_EQ(lines, (Lines{"down", "up", "click"}));

    // The new centre is the screen point (940, 1660). Being set as the target is not enough: it
    // must also lie under the pointer to receive the events.
    below->rectTransform()->SetAnchoredPosition({400, 700});  // no longer under the point
    lines.clear();
    InputFeed::PointerDown({300, 300});
    InputFeed::PointerUp({300, 300});
    Frames(2);
    EXPECT_TRUE(lines.empty());
}

}  // namespace

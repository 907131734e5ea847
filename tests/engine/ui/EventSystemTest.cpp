/*
 * Drives the event system with scripted mouse and touch input and checks which handlers run, and
 * in what order. Most tests queue input through InputFeed, step frames so that it is processed,
 * and compare the shared log, into which journal components write one "Name:Event" entry per call.
 * HitNames skips the input path and asks for a raycast directly, so hit order can be tested
 * without hover or press state. Points given with At are offsets from the canvas centre, as are
 * the positions of images placed directly under the canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

using namespace engine;
using pointertest::At;
using pointertest::Frame;
using pointertest::Frames;
using pointertest::Journal;
using pointertest::PressJournal;

namespace {

class EventSystemTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events = pointertest::MakeEventSystem();
        canvas = pointertest::MakeHitCanvas();
    }

    // The journal holds a plain pointer to the fixture's log, so entries of several objects share
    // one vector in delivery order and outlive the object that wrote them.
    Journal* AddJournal(GameObject* go) {
        auto* j = go->AddComponent<Journal>();
        j->log = &log;
        return j;
    }
    Journal* JournalImage(const std::string& name, Transform* parent, Vector2 size = {100, 100}, Vector2 pos = {}) {
        return AddJournal(pointertest::MakeImage(name, parent, size, pos)->gameObject());
    }
    // Results keep the order of RaycastAll, topmost first. The pointer data is local to the call,
    // so a query needs no input and no frame.
    std::vector<std::string> HitNames(Vector2 at) {
        PointerEventData data(events);
        data.position = at;
        std::vector<RaycastResult> results;
        events->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject->name());
        return names;
    }
    // The log without hover events.
    std::vector<std::string> Presses() const {
        // The colon is part of the search text, so the event is matched and not an object that
        // happens to be called Enter or Exit.
        std::vector<std::string> out;
        for (const auto& e : log) {
            if (e.find(":Enter") == std::string::npos && e.find(":Exit") == std::string::npos) out.push_back(e);
        }
        return out;
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

using Names = std::vector<std::string>;

TEST_F(EventSystemTest, RaycastOrderFollowsCanvasSortingThenHierarchy) {
    Image* back = pointertest::MakeImage("Back", canvas->transform(), {400, 400});
    pointertest::MakeImage("Child", back->transform(), {50, 50});
    pointertest::MakeImage("Front", canvas->transform(), {200, 200});
    Canvas* top = pointertest::MakeHitCanvas("Top", 5);
    pointertest::MakeImage("TopImage", top->transform(), {100, 100});

    EXPECT_EQ(HitNames(At(0, 0)), (Names{"TopImage", "Front", "Child", "Back"}));
    // Back reaches 200 from the centre, Front 100 and TopImage 50, so at 150 Back alone is left,
    // and 400 below lies beyond all of them.
    EXPECT_EQ(HitNames(At(150, 0)), (Names{"Back"}));
    // Order -1 puts the whole canvas under the main one. No frame runs in between, so the raycast
    // has to read the field afresh.
    top->sortingOrder = -1;
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"Front", "Child", "Back", "TopImage"}));
    EXPECT_EQ(HitNames(At(400, 0)), Names{});
}

TEST_F(EventSystemTest, OnlyCanvasesWithARaycasterAndRaycastTargetsAreHit) {
    Canvas* bare = uitest::MakeCanvas("Bare");
    // With order 10 Unseen would come first in the list if its canvas were searched at all, so its
    // absence cannot be a matter of sorting.
    bare->sortingOrder = 10;
    pointertest::MakeImage("Unseen", bare->transform());
    Image* ignored = pointertest::MakeImage("Ignored", canvas->transform());
    ignored->raycastTarget = false;
    pointertest::MakeImage("Seen", canvas->transform());
    // A nested canvas is its own tree: it needs a ray caster of its own.
    auto* nestedGo = GameObject::CreateWith<RectTransform>("Nested", canvas->transform());
    auto* nested = nestedGo->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 3;
    pointertest::MakeImage("Lifted", nestedGo->transform());
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"Seen"}));
    // The raycaster is the one thing that changes here: Lifted appears, and order 3 places it
    // above Seen.
    nestedGo->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"Lifted", "Seen"}));
    // An inactive object and a disabled component are separate switches, and either must take the
    // image out. Both images come last in the hierarchy, so they would be listed ahead of Seen.
    pointertest::MakeImage("Hidden", canvas->transform())->gameObject()->SetActive(false);
    pointertest::MakeImage("Off", canvas->transform())->SetEnabled(false);
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"Lifted", "Seen"}));
}

TEST_F(EventSystemTest, BlockingGroupsAndMasksHideElements) {
    Image* panel = pointertest::MakeImage("Panel", canvas->transform(), {300, 300});
    pointertest::MakeImage("Item", panel->transform(), {100, 100});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The group covers its own object as well as the children, so Panel disappears together with
    // Item.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames(At(0, 0)), Names{});
    group->blocksRaycasts = true;
    group->interactable = false;  // not interactable still takes hits
    EXPECT_EQ(HitNames(At(0, 0)), (Names{"Item", "Panel"}));

    Image* window = pointertest::MakeImage("Window", canvas->transform(), {100, 100}, {400, 0});
    window->gameObject()->AddComponent<Mask>();
    // Window spans 350 to 450 and Inside spans 200 to 600. The point at 550 is therefore on Inside
    // but off the mask, and Panel, which ends at 150, cannot take either hit.
    pointertest::MakeImage("Inside", window->transform(), {400, 60});
    EXPECT_EQ(HitNames(At(400, 0)), (Names{"Inside", "Window"}));
    EXPECT_EQ(HitNames(At(400 + 150, 0)), Names{});  // outside the mask the content is not there
}

TEST_F(EventSystemTest, PressReleaseOnOneObjectClicksAndBubblesToTheHandler) {
    auto* parent = JournalImage("Button", canvas->transform(), {200, 200});
    pointertest::MakeImage("Label", parent->transform(), {100, 50});  // no handler of its own
    // The pointer hits Label, which lies on top. Press and release both climb to Button, and
    // because they arrive at the same handler the click is sent there too.
    pointertest::Click(At(0, 0));
    EXPECT_EQ(Presses(), (Names{"Button:Down", "Button:InitDrag", "Button:Up", "Button:Click1"}));
    // The mouse pointer's data is kept after the release, so the press position can still be read.
    ASSERT_NE(events->GetPointerData(PointerEventData::kMouseLeftId), nullptr);
    EXPECT_EQ(events->GetPointerData(PointerEventData::kMouseLeftId)->pressPosition, At(0, 0));
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectIsNoClick) {
    JournalImage("A", canvas->transform(), {100, 100}, {-200, 0});
    pointertest::MakeImage("B", canvas->transform(), {100, 100}, {200, 0})
        ->gameObject()
        ->AddComponent<PressJournal>()
        ->log = &log;
    InputFeed::PointerDown(At(-200, 0));
    Frame();
    InputFeed::PointerMove(At(-195, 0));  // small move: below the drag threshold
    Frame();
    // The jump to B arrives together with the release, so no drag starts from it. A still gets its
    // Up because it took the press, but the handler found under the pointer is now B, so neither
    // object is clicked.
    InputFeed::PointerUp(At(200, 0));
    Frame();
    EXPECT_EQ(Presses(), (Names{"A:Down", "A:InitDrag", "A:Up"}));
}

TEST_F(EventSystemTest, QuickSecondClickCountsUp) {
    JournalImage("A", canvas->transform());
    pointertest::Click(At(0, 0));
    pointertest::Click(At(0, 0));
    // A second without a click ends the series, so the next click counts from 1 again and not to
    // 3.
    Engine::Advance(1.0);
    pointertest::Click(At(0, 0));
    std::vector<std::string> clicks;
    for (const auto& e : log) {
        if (e.find("Click") != std::string::npos) clicks.push_back(e);
    }
    EXPECT_EQ(clicks, (Names{"A:Click1", "A:Click2", "A:Click1"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredHierarchy) {
    auto* parent = JournalImage("Parent", canvas->transform(), {400, 200});
    JournalImage("Left", parent->transform(), {100, 100}, {-100, 0});
    JournalImage("Right", parent->transform(), {100, 100}, {100, 0});
    InputFeed::PointerMove(At(-100, 0));
    Frame();
    // Enter runs from the innermost object outwards.
    EXPECT_EQ(log, (Names{"Left:Enter", "Parent:Enter"}));
    log.clear();
    InputFeed::PointerMove(At(100, 0));
    Frame();
    // Parent is above both Left and Right, so crossing between them sends it neither Exit nor
    // Enter.
    EXPECT_EQ(log, (Names{"Left:Exit", "Right:Enter"}));
    log.clear();
    // Left ends at -50 and Right begins at 50, so the centre is over Parent alone, which stays
    // entered.
    InputFeed::PointerMove(At(0, 0));
    Frame();
    EXPECT_EQ(log, (Names{"Right:Exit"}));
    log.clear();
    InputFeed::PointerMove(At(0, 500));
    Frame();
    EXPECT_EQ(log, (Names{"Parent:Exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DragSequenceEndsWithDropOnTheTarget) {
    JournalImage("Item", canvas->transform(), {100, 100}, {-200, 0});
    JournalImage("Target", canvas->transform(), {100, 100}, {200, 0});
    // Four steps over 400 pixels are 100 each, so the first one already passes the threshold and
    // brings both BeginDrag and Drag. On release the order is Up, Drop, EndDrag: the target hears
    // of the drop before the source is told that the drag is over.
    pointertest::Drag(At(-200, 0), At(200, 0), 4);
    EXPECT_EQ(Presses(), (Names{"Item:Down", "Item:InitDrag", "Item:BeginDrag", "Item:Drag", "Item:Drag", "Item:Drag",
                                "Item:Drag", "Item:Up", "Target:Drop", "Item:EndDrag"}));
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheThreshold) {
    JournalImage("Item", canvas->transform(), {100, 100});
    InputFeed::PointerDown(At(0, 0));
    Frame();
    // Nine pixels are not enough and ten are, so the threshold is 10 and reaching it exactly
    // counts as a drag.
    InputFeed::PointerMove(At(9, 0));
    Frame();
    EXPECT_EQ(Presses(), (Names{"Item:Down", "Item:InitDrag"}));
    InputFeed::PointerMove(At(10, 0));
    Frame();
    InputFeed::PointerUp(At(10, 0));
    Frame();
    // Item took both the press and the drag and is still under the pointer, so it keeps its click
    // and also receives its own drop.
    EXPECT_EQ(Presses(), (Names{"Item:Down", "Item:InitDrag", "Item:BeginDrag", "Item:Drag", "Item:Up", "Item:Click1",
                                "Item:Drop", "Item:EndDrag"}));
}

TEST_F(EventSystemTest, DragTakenByAParentCancelsTheChildsClick) {
    auto* list = JournalImage("List", canvas->transform(), {600, 600});
    auto* button =
        pointertest::MakeImage("Button", list->transform(), {200, 200})->gameObject()->AddComponent<PressJournal>();
    button->log = &log;
    // The release at (0, 60) is still on Button, which reaches 100 from the centre, so position
    // does not explain the missing click. Button takes the press and List the drag. When List
    // begins, Button gets an early Up and loses its press, and the later Drop climbs to List.
    pointertest::Drag(At(0, 0), At(0, 60), 3);
    EXPECT_EQ(Presses(), (Names{"Button:Down", "List:InitDrag", "List:BeginDrag", "Button:Up", "List:Drag", "List:Drag",
                                "List:Drag", "List:Drop", "List:EndDrag"}));
}

TEST_F(EventSystemTest, EachTouchIsItsOwnPointerAndExitsWhenLifted) {
    JournalImage("A", canvas->transform(), {100, 100}, {-200, 0});
    JournalImage("B", canvas->transform(), {100, 100}, {200, 0});
    InputFeed::TouchBegin(0, At(-200, 0));
    InputFeed::TouchBegin(1, At(200, 0));
    Frame();
    // For a touch, Enter comes before Down, and the first finger is handled completely before the
    // second.
    EXPECT_EQ(log, (Names{"A:Enter", "A:Down", "A:InitDrag", "B:Enter", "B:Down", "B:InitDrag"}));
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    EXPECT_FALSE(events->IsPointerOverGameObject());  // the mouse is not over anything
    log.clear();
    InputFeed::TouchEnd(1, At(200, 0));
    Frame();
    // A lifted finger is over nothing, so Exit follows the click in the same frame.
    EXPECT_EQ(log, (Names{"B:Up", "B:Click1", "B:Exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    log.clear();
    // Cancelling still sends Up, so a pressed object is not left in its pressed state.
    InputFeed::TouchCancel(0);
    Frame();
    EXPECT_EQ(log, (Names{"A:Up", "A:Exit"}));  // a cancelled touch clicks nothing
}

TEST_F(EventSystemTest, DisabledEventSystemDeliversNothing) {
    JournalImage("A", canvas->transform());
    InputFeed::PointerMove(At(0, 0));
    Frame();
    EXPECT_EQ(log, (Names{"A:Enter"}));
    // Exit is sent from within the call, without waiting for a frame, so nothing stays hovered
    // while the system is off.
    events->SetEnabled(false);
    EXPECT_EQ(log, (Names{"A:Enter", "A:Exit"}));
    EXPECT_EQ(EventSystem::current(), nullptr);
    pointertest::Click(At(0, 0));
    EXPECT_EQ(log.size(), 2u);
    events->SetEnabled(true);
    pointertest::Click(At(0, 0));
    // Exactly one sequence is logged: the click made while the system was off is dropped, not
    // delivered late.
    EXPECT_EQ(Presses(), (Names{"A:Down", "A:InitDrag", "A:Up", "A:Click1"}));
}

class Thrower : public Behaviour, public IPointerDownHandler {
public:
    // Sits on the same object as a journal, so the exception leaves one handler while another on
    // that object still has to be served.
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    auto* journal = JournalImage("A", canvas->transform());
    journal->gameObject()->AddComponent<Thrower>();
    // The capture must exist before the click, since the error is logged while the handlers run.
    LogCapture capture;
    pointertest::Click(At(0, 0));
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:Click1"), 1);
}

class Disabler : public Behaviour, public IPointerDownHandler {
public:
    EventSystem* events = nullptr;
    // Turns the system off from inside its own dispatch, while other input of the same frame is
    // still waiting. The events pointer must be set before the first press.
    void OnPointerDown(PointerEventData&) override { events->SetEnabled(false); }
};

TEST_F(EventSystemTest, AHandlerMayTurnTheEventSystemOff) {
    auto* journal = JournalImage("A", canvas->transform());
    journal->gameObject()->AddComponent<Disabler>()->events = events;
    InputFeed::TouchBegin(0, At(0, 0));
    InputFeed::TouchBegin(1, At(0, 0));
    InputFeed::PointerDown(At(0, 0));
    Frame();
    // The first finger gets Enter and Down. Disabling then sends Exit at once, and the rest of
    // that press, InitDrag included, is dropped, as are the other finger and the mouse.
    EXPECT_EQ(log, (Names{"A:Enter", "A:Down", "A:Exit"}));  // and nothing for the second finger
    pointertest::Frames(2);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereDeselects) {
    auto* selectable = pointertest::MakeImage("Pick", canvas->transform())->gameObject()->AddComponent<Selectable>();
    pointertest::MakeImage("Plain", canvas->transform(), {100, 100}, {300, 0});
    pointertest::Click(At(0, 0));
    EXPECT_EQ(events->currentSelectedGameObject(), selectable->gameObject());
    EXPECT_TRUE(selectable->hasSelection());
    // Plain has no Selectable, and pressing it clears the selection instead of leaving the old
    // one. The event system and the Selectable must agree on this.
    pointertest::Click(At(300, 0));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(selectable->hasSelection());
}

TEST_F(EventSystemTest, DestroyedTargetsAreSkipped) {
    auto* a = JournalImage("A", canvas->transform());
    InputFeed::PointerDown(At(0, 0));
    Frame();
    // The object goes away while the button is held. The later release must find no press target,
    // so neither Up nor a click is logged.
    Destroy(a->gameObject());
    Frame();
    InputFeed::PointerUp(At(0, 0));
    Frame();
    EXPECT_EQ(Presses(), (Names{"A:Down", "A:InitDrag"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ScreenPointsMapIntoRotatedRectangles) {
    RectTransform* rect = uitest::MakeCentered("R", canvas->transform(), {200, 100}, {100, 0});
    Vector2 local;
    // The rectangle's centre is at (100, 0), so the point (130, 20) is (30, 20) from it. The
    // result is asserted first because local is only of use when the call succeeds.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rect, At(130, 20), nullptr, local));
    EXPECT_NEAR(local.x, 30, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    rect->SetLocalEulerAngles({0, 0, 90});
    // The point is 50 above the centre. With the rectangle turned by 90 degrees its own x axis
    // points up, so the local point becomes (50, 0).
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rect, At(100, 50), nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

}  // namespace

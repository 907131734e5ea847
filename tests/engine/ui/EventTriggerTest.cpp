/*
 * Checks that configured listeners on an EventTrigger run for their event types, and that a
 * derived class can take an event over. Listen adds entries that write a name to the fixture's
 * log, simulated clicks and drags then fire them, and the log shows both which entries ran and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/ui/EventTrigger.h"

using namespace engine;
using pointertest::At;
using pointertest::Frame;

namespace {

// Like a listener relay: its own handlers replace the configured entries for clicks.
class ClickRelay : public EventTrigger {
public:
    std::vector<std::string>* log = nullptr;
    // The base handler is not called, so click entries on this object never run, while the other
    // event types still reach theirs. The log pointer must be set before the first click.
    void OnPointerClick(PointerEventData&) override { log->push_back("relay:click"); }
};

class EventTriggerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pointertest::MakeEventSystem();
        canvas = pointertest::MakeHitCanvas();
    }
    void Listen(EventTrigger* trigger, EventTriggerType type, const std::string& name) {
        // The name is captured by value because the entry runs long after the caller's temporary
        // string is gone.
        trigger->AddListener(type, [this, name](BaseEventData& data) {
            log.push_back(name);
            EXPECT_NE(dynamic_cast<PointerEventData*>(&data), nullptr);
        });
    }
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventTriggerTest, EntriesRunForTheirEventTypes) {
    auto* trigger = pointertest::MakeImage("T", canvas->transform())->gameObject()->AddComponent<EventTrigger>();
    Listen(trigger, EventTriggerType::PointerEnter, "enter");
    Listen(trigger, EventTriggerType::PointerDown, "down");
    // Two entries for one type both run, in the order in which they were added.
    Listen(trigger, EventTriggerType::PointerDown, "down2");
    Listen(trigger, EventTriggerType::PointerUp, "up");
    Listen(trigger, EventTriggerType::PointerClick, "click");
    Listen(trigger, EventTriggerType::BeginDrag, "begin");
    Listen(trigger, EventTriggerType::Drag, "drag");
    Listen(trigger, EventTriggerType::EndDrag, "end");
    Listen(trigger, EventTriggerType::Drop, "drop");
    Listen(trigger, EventTriggerType::PointerExit, "exit");
    pointertest::Click(At(0, 0));
    // A mouse that appears pressed is handled press first, hover second.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down2", "enter", "up", "click"}));
    log.clear();
    // A single step of 30 pixels passes the drag threshold, so begin and drag come in one frame.
    // There is no new enter, because the pointer never left the image after the click.
    pointertest::Drag(At(0, 0), At(0, 30), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down2", "begin", "drag", "up", "click", "drop", "end"}));
    log.clear();
    InputFeed::PointerMove(At(0, 500));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
}

TEST_F(EventTriggerTest, DerivedHandlersReplaceTheEntries) {
    auto* relay = pointertest::MakeImage("R", canvas->transform())->gameObject()->AddComponent<ClickRelay>();
    relay->log = &log;
    Listen(relay, EventTriggerType::PointerClick, "entry");
    Listen(relay, EventTriggerType::PointerDown, "down");
    pointertest::Click(At(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "relay:click"}));
}

}  // namespace

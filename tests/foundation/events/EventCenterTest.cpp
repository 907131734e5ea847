/*
 * Checks an event hub that maps ids to chains of member-function handlers. Listeners write into a
 * journal owned by the fixture, so the order and arguments of calls can be compared as strings.
 * The first handler registered for an id fixes the signature of the chain, and Notify must pass
 * matching arguments. Notify runs over a snapshot and drops targets that have been destroyed.
 * Chains are shared state, hence the clearing around each test.
 */
#include "foundation/events/EventCenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"

namespace {

constexpr std::string_view kId = "TestEvent";

// Points at the running test's journal. It is set in SetUp and null outside a test, so handlers
// may run between those two points but not beyond them.
std::vector<std::string>* gJournal = nullptr;

class Listener : public engine::Behaviour {
public:
    std::string tag;
    void OnNone() { gJournal->push_back(tag + ":none"); }
    void OnInt(int value) { gJournal->push_back(tag + ":" + std::to_string(value)); }
    // The value is cut to an integer to keep the text short: 5.f is written as f5, and the letter
    // marks the float handler.
    void OnFloat(float value) { gJournal->push_back(tag + ":f" + std::to_string(static_cast<int>(value))); }
    void OnFour(bool win, std::int64_t coins, bool free, const std::string& name) {
        gJournal->push_back(tag + ":" + (win ? "w" : "l") + std::to_string(coins) + (free ? "f" : "n") + name);
    }
    // Changes the chain from inside a handler, while Notify is still going through it. The entry
    // in the journal is written even if nothing was left to remove.
    void UnregisterOther() {
        EventCenter::Unregister(kId, other, &Listener::OnNone);
        gJournal->push_back(tag + ":unreg");
    }
    Listener* other = nullptr;
};

class EventCenterTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Clear is called on a temporary and still affects the static Register and Notify calls,
        // because the chains do not belong to an instance.
        EventCenter().Clear();
        gJournal = &journal;
    }
    void TearDown() override {
        // The chains go first, so no registered handler is left by the time the journal pointer
        // becomes null.
        EventCenter().Clear();
        gJournal = nullptr;
        FoundationTest::TearDown();
    }
    Listener* Make(const std::string& tag) {
        auto* listener = engine::GameObject::Create(tag)->AddComponent<Listener>();
        listener->tag = tag;
        return listener;
    }
    std::vector<std::string> journal;
};

TEST_F(EventCenterTest, CallsHandlersInRegistrationOrderWithTheirArguments) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EventCenter::Register(kId, a, &Listener::OnFour);
    EventCenter::Register(kId, b, &Listener::OnFour);
    // The integer is spelled as a 64-bit value because argument types have to match the handler's.
    // The literal is accepted for the string parameter. The result reads as w, 250, n, x.
    EventCenter::Notify(kId, true, std::int64_t{250}, false, "x");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:w250nx", "b:w250nx"}));
}

TEST_F(EventCenterTest, NotifyOfAnUnknownOrEmptiedIdDoesNothing) {
    EventCenter::Notify("Unknown");
    Listener* a = Make("a");
    EventCenter::Register(kId, a, &Listener::OnNone);
    EventCenter::Unregister(kId, a, &Listener::OnNone);
    EventCenter::Notify(kId);
    EXPECT_TRUE(journal.empty());
    // The emptied chain starts afresh and takes another signature.
    EventCenter::Register(kId, a, &Listener::OnInt);
    // The chain was empty, so the earlier signature without arguments no longer binds it and an
    // int handler is accepted.
    EventCenter::Notify(kId, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:7"}));
}

TEST_F(EventCenterTest, MismatchingHandlerIsRefusedWithAnError) {
    engine::LogCapture log;
    Listener* a = Make("a");
    EventCenter::Register(kId, a, &Listener::OnNone);
    EventCenter::Register(kId, a, &Listener::OnInt);
    EXPECT_TRUE(log.Contains(std::string(EventCenter::kMismatchError) + std::string(kId), engine::LogLevel::Error));
    // The refused handler is not stored, and the one that set the signature keeps working.
    EXPECT_EQ(EventCenter::Count(kId), 1u);
    EventCenter::Notify(kId);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:none"}));
}

TEST_F(EventCenterTest, RepeatedHandlerRunsTwiceAndUnregisterRemovesOneOccurrence) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EventCenter::Register(kId, a, &Listener::OnInt);
    EventCenter::Register(kId, b, &Listener::OnInt);
    EventCenter::Register(kId, a, &Listener::OnInt);
    EventCenter::Unregister(kId, a, &Listener::OnInt);
    // Before the removal the chain was a, b, a. Taking the first occurrence instead would have
    // produced b:1 before a:1.
    EventCenter::Notify(kId, 1);
    // The last occurrence went; the first stays ahead of b.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST_F(EventCenterTest, DestroyedTargetIsDroppedWithAWarningAndTheOthersStillRun) {
    engine::LogCapture log;
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    EventCenter::Register(kId, a, &Listener::OnInt);
    EventCenter::Register(kId, b, &Listener::OnInt);
    EventCenter::Register(kId, c, &Listener::OnInt);
    // No frame runs between destroying the object and notifying, so the hub has to recognise a
    // dead target during the call itself.
    engine::Destroy(b->gameObject());
    EventCenter::Notify(kId, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3", "c:3"}));
    EXPECT_TRUE(
        log.Contains(std::string(EventCenter::kDestroyedTargetWarning) + std::string(kId), engine::LogLevel::Warning));
    // The dead entry is removed from the chain, not just skipped, so the count falls from three to
    // two.
    EXPECT_EQ(EventCenter::Count(kId), 2u);
}

TEST_F(EventCenterTest, ArgumentsOfAnotherTypeFailAtTheFirstHandler) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EventCenter::Register(kId, a, &Listener::OnFloat);
    EventCenter::Register(kId, b, &Listener::OnFloat);
    // An int is not converted to float. The throw comes before a handler has run, as the empty
    // journal shows, and the chain survives for the correct call further down.
    EXPECT_THROW(EventCenter::Notify(kId, 5), EventCenter::ArgumentMismatch);
    EXPECT_THROW(EventCenter::Notify(kId), EventCenter::ArgumentMismatch);
    EXPECT_TRUE(journal.empty());
    EventCenter::Notify(kId, 5.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:f5", "b:f5"}));
}

TEST_F(EventCenterTest, AHandlerUnregisteringALaterOneDuringNotifyStillSeesTheSnapshot) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    a->other = b;
    EventCenter::Register(kId, a, &Listener::UnregisterOther);
    EventCenter::Register(kId, b, &Listener::OnNone);
    EventCenter::Notify(kId);
    // In the first round b still runs from the snapshot although a has just removed it; in the
    // second it is missing. The second removal finds nothing and does no harm.
    EventCenter::Notify(kId);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:unreg", "b:none", "a:unreg"}));
}

}  // namespace

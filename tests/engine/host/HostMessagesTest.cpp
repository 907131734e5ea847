/*
 * Checks the queue that brings host messages and tasks to the main thread. Send and
 * RunOnMainThread only queue, from the main thread or another; the next frame runs what is waiting
 * in order, finding each message's object by name at that moment. What is queued during a frame,
 * by an Update or by a receiver, waits for the frame after. A missing object, a missing receiver
 * or a throw is logged, and the rest of the queue still runs.
 */
#include "engine/host/HostMessages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/Reflect.h"

namespace {

// Takes "Note" messages into a journal; "Fail" messages throw.
class HostListener : public engine::Behaviour {
    ENGINE_COMPONENT(HostListener, engine::Behaviour)
public:
    // Borrowed from the fixture; Make sets it, which must happen before a Note is delivered.
    std::vector<std::string>* journal = nullptr;
    void Note(const std::string& text) { journal->push_back(GetName() + ":" + text); }
    void Fail(const std::string&) { throw std::runtime_error("receiver broke"); }
    // Sends to its own object, so a new message is queued while the queue is being delivered.
    void Echo(const std::string& text) { engine::HostMessages::Send(GetName(), "Note", "echo-" + text); }
};

// Sends a message from inside a frame's Update.
class HostSender : public engine::Behaviour {
    ENGINE_COMPONENT(HostSender, engine::Behaviour)
public:
    // Counts Updates; only the first one sends, so later frames add nothing to the queue.
    int sent = 0;
    void Update() override {
        if (sent++ == 0) engine::HostMessages::Send("Target", "Note", "from-update");
    }
};

}  // namespace

// Registers both behaviours and declares the methods a message may name. Further down, "Other" is
// not declared and so finds no receiver.
ENGINE_REGISTER_COMPONENT(HostListener)
ENGINE_REGISTER_COMPONENT(HostSender)
ENGINE_HOST_MESSAGE(HostListener, Note)
ENGINE_HOST_MESSAGE(HostListener, Fail)
ENGINE_HOST_MESSAGE(HostListener, Echo)

namespace {

using engine::HostMessages;

class HostMessagesTest : public enginetest::EngineTest {
protected:
    // The listeners of one test share one journal, so its order is the order of delivery across
    // objects.
    HostListener* Make(const std::string& name) {
        auto* listener = engine::GameObject::Create(name)->AddComponent<HostListener>();
        listener->journal = &journal;
        return listener;
    }
    std::vector<std::string> journal;
};

TEST_F(HostMessagesTest, MessagesArriveAtTheNextFrameInOrderAndOnlyAtTheNamedObject) {
    Make("Target");
    Make("Other");
    HostMessages::Send("Target", "Note", "1");
    HostMessages::Send("Target", "Note", "2|x");
    // An empty text is still a message: it arrives and is journalled as "Target:".
    HostMessages::Send("Target", "Note", "");
    EXPECT_TRUE(journal.empty());  // nothing runs inside Send
    EXPECT_EQ(HostMessages::Pending(), 3u);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Target:1", "Target:2|x", "Target:"}));
    EXPECT_EQ(HostMessages::Pending(), 0u);
}

TEST_F(HostMessagesTest, AMessageSentDuringAFrameWaitsForTheNextOne) {
    Make("Target");
    engine::GameObject::Create("S")->AddComponent<HostSender>();
    Frames(1);  // the sender's first Update sends
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(HostMessages::Pending(), 1u);
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"Target:from-update"});
}

TEST_F(HostMessagesTest, MissingObjectsReceiversAndThrowingReceiversAreLoggedAndSkipped) {
    engine::LogCapture log;
    HostListener* hidden = Make("Hidden");
    hidden->gameObject()->SetActive(false);
    engine::GameObject::Create("Plain");
    Make("Target");
    HostMessages::Send("Nobody", "Note", "a");
    HostMessages::Send("Hidden", "Note", "b");   // inactive objects are not found
    HostMessages::Send("Plain", "Note", "c");    // no behaviour takes it
    HostMessages::Send("Target", "Other", "d");  // a method nobody declared
    HostMessages::Send("Target", "Fail", "e");
    HostMessages::Send("Target", "Note", "f");  // still delivered after the throw
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"Target:f"});
    // An inactive object gives the same warning as one that does not exist. The warning names the
    // object, while the one for a missing receiver names the method.
    EXPECT_TRUE(log.Contains(std::string(HostMessages::kNoObject) + "Nobody", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(std::string(HostMessages::kNoObject) + "Hidden", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(std::string(HostMessages::kNoReceiver) + "Note", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(std::string(HostMessages::kNoReceiver) + "Other", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("receiver broke", engine::LogLevel::Error));
}

TEST_F(HostMessagesTest, AnswersSentWhileDeliveringWaitForTheNextFrame) {
    Make("Target");
    HostMessages::Send("Target", "Echo", "x");
    Frames(1);
    EXPECT_TRUE(journal.empty());
    // The one message pending is the answer; the Echo that caused it has left the queue.
    EXPECT_EQ(HostMessages::Pending(), 1u);
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"Target:echo-x"});
}

TEST_F(HostMessagesTest, HostTasksFromAnyThreadRunOnTheMainThreadInOrderWithTheMessages) {
    Make("Target");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread worker([this, mainThread] {
        HostMessages::Send("Target", "Note", "1");
        HostMessages::RunOnMainThread([this, mainThread] {
            journal.push_back(std::this_thread::get_id() == mainThread ? "task-on-main" : "task-elsewhere");
        });
        HostMessages::RunOnMainThread([] { throw std::runtime_error("task broke"); });
        HostMessages::Send("Target", "Note", "2");
    });
    // Joining first makes the order certain: everything is queued before the frame runs, and the
    // journal is touched by the main thread alone.
    worker.join();
    EXPECT_TRUE(journal.empty());
    // Messages and tasks share one queue: two of each make four.
    EXPECT_EQ(HostMessages::Pending(), 4u);
    engine::LogCapture log;
    Frames(1);
    // "Target:2" was queued after the throwing task, so its arrival shows that a throw does not
    // stop the queue.
    EXPECT_EQ(journal, (std::vector<std::string>{"Target:1", "task-on-main", "Target:2"}));
    EXPECT_TRUE(log.Contains(std::string(HostMessages::kTaskThrew) + "task broke", engine::LogLevel::Error));
}

TEST_F(HostMessagesTest, ADestroyedTargetGetsNothingAndResetDropsTheQueue) {
    auto* target = Make("Target");
    HostMessages::Send("Target", "Note", "1");
    Frames(1);
    // Destroyed between send and delivery: the message finds no object.
    HostMessages::Send("Target", "Note", "2");
    // The message is already queued here, but the name is looked up only at delivery, when the
    // object is gone.
    engine::Destroy(target->gameObject());
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"Target:1"});
    EXPECT_TRUE(log.Contains(HostMessages::kNoObject));

    HostMessages::Send("Target", "Note", "3");
    engine::Engine::Reset();
    // No frame runs between Send and Reset, so the message was dropped, not delivered.
    EXPECT_EQ(HostMessages::Pending(), 0u);
}

}  // namespace

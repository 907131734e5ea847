/*
 * Passes reports to PlatformUtil, at once or after a wait. Events and profiles are wrapped in
 * closures that own their data, and SendOrQueue runs or stores them depending on whether SDKGaming
 * exists. SendQueued later empties the store in arrival order. Attribution events skip this path,
 * since they expect no answer.
 */
#include "reward/core/TrackModel.h"

#include <deque>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"

namespace {

// what is used only to name the report in the log line when it is dropped. send must own
// everything it needs, because it may run long after the reporting call has returned.
struct Waiting {
    std::string what;
    std::function<void()> send;
};

// The hook is registered on the first call only and empties the queue on an engine reset, so
// reports do not carry over into the next run.
std::deque<Waiting>& Queue() {
    static std::deque<Waiting> queue;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { queue.clear(); });
        return true;
    }();
    (void)resetHook;
    return queue;
}

// Runs send now when SDKGaming can take the answer, else keeps it for SendQueued.
void SendOrQueue(std::string_view what, std::function<void()> send) {
    if (SDKGaming::instance()) {
        send();
        return;
    }
    auto& queue = Queue();
    // Checked before the insertion, so the queue stays at 256 entries at most: the 257th report
    // pushes out the first.
    if (queue.size() >= TrackModel::kMaxQueued) {
        // The oldest goes: the newest reports say the most about the player's state.
        engine::Log::Warning(std::string(TrackModel::kQueueFullLog) + queue.front().what);
        queue.pop_front();
    }
    queue.push_back({std::string(what), std::move(send)});
}

// Turns the two callbacks into one handler for the host's raw answer. Either callback may be empty
// and is then skipped, and an unknown status calls neither.
PlatformUtil::Callback StatusHandler(std::function<void()> success, std::function<void()> fail) {
    return [success = std::move(success), fail = std::move(fail)](const std::string& answer) {
        const std::string status = PlatformUtil::SplitStatusAnswer(answer).status;
        if (status == PlatformUtil::kFailureStatus) {
            if (fail) fail();
        } else if (status == PlatformUtil::kSuccessStatus) {
            if (success) success();
        }
    };
}

}  // namespace

void TrackModel::ReportEvent(std::string_view eventName, const Values& values, std::function<void()> success,
                             std::function<void()> fail) {
    // The name is copied into a string because the view may no longer be valid when a queued
    // report is sent. PlatformUtil is likewise looked up at sending time, not when the report is
    // made.
    SendOrQueue(eventName,
                [name = std::string(eventName), values, handler = StatusHandler(std::move(success), std::move(fail))] {
                    PlatformUtil::GetInstance()->ReportEvent(name, values, handler);
                });
}

void TrackModel::ReportAttrEvent(std::string_view eventName, const Values& values, std::function<void()> /*success*/,
                                 std::function<void()> /*fail*/) {
    PlatformUtil::GetInstance()->ReportAttrEvent(eventName, values);
}

void TrackModel::ReportUserProfile(const Values& userData, std::function<void()> success, std::function<void()> fail) {
    SendOrQueue(kUserProfileName, [userData, handler = StatusHandler(std::move(success), std::move(fail))] {
        PlatformUtil::GetInstance()->ReportUserProfile(userData, handler);
    });
}

// The stored closures go straight to PlatformUtil without checking for SDKGaming again, so call
// this only once it exists.
void TrackModel::SendQueued() {
    auto& queue = Queue();
    // Taken out first: a send may report again.
    std::deque<Waiting> waiting;
    // After the swap the shared queue is empty, so a report made during the loop cannot alter the
    // deque being walked.
    waiting.swap(queue);
    for (Waiting& report : waiting) report.send();
}

std::size_t TrackModel::QueuedCount() { return Queue().size(); }

/*
 * Chains asynchronous actions by handing each one a completion that starts the next. A run works
 * on its own snapshot of the list, and every completion shares ownership of the state, so an
 * action still waiting can carry on after the sequence object is gone. The last completion goes
 * through Finish, which ends the run or begins the next cycle, and then calls the completion
 * callback. Break acts through one flag that is tested before each step and again in each
 * completion.
 */
#include "slot/presentation/tween/TweenSequence.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "slot/presentation/tween/SimpleTween.h"

struct TweenSequence::State : std::enable_shared_from_this<TweenSequence::State> {
    struct Entry {
        ActionId id;
        TweenAction action;
    };
    using Chain = std::vector<TweenAction>;

    std::vector<Entry> actions;
    std::shared_ptr<const Chain> chain;  // the step chain of the current run
    TweenCallback completion;
    ActionId nextId = 1;
    bool broken = false;
    bool isComplete = false;
    bool cycled = false;
    // True while the first step of a cycle runs synchronously; a cycle that ends inside it
    // completed at once and is restarted on the next frame.
    bool startingCycle = false;

    // Copies the actions, so an Add, Remove or Clear made during a run changes only later runs.
    std::shared_ptr<const Chain> BuildChain() const {
        auto built = std::make_shared<Chain>();
        built->reserve(actions.size());
        for (const Entry& entry : actions) built->push_back(entry.action);
        return built;
    }

    // Needs k below the number of steps; with three steps, k = 2 is the last and leads to Finish.
    void RunStep(const std::shared_ptr<const Chain>& steps, std::size_t k) {
        if (broken) return;
        const bool last = k + 1 == steps->size();
        std::shared_ptr<State> self = shared_from_this();
        TweenCallback next = [self, steps, k, last] {
            if (self->broken) return;
            if (!last) {
                self->RunStep(steps, k + 1);
                return;
            }
            self->Finish(steps);
            // Tested again because Finish may just have started the next cycle, whose first action
            // can call Break.
            if (!self->broken && self->completion) {
                // Called through a copy, since the callback may replace itself with OnComplete
                // while it is running.
                const TweenCallback completion = self->completion;
                completion();
            }
        };
        const TweenAction action = (*steps)[k];
        if (action) {
            action(std::move(next));
        } else {
            next();  // an empty action has nothing to wait for
        }
    }

    void Finish(const std::shared_ptr<const Chain>& steps) {
        if (!cycled) {
            isComplete = true;
            chain.reset();
            return;
        }
        if (broken) return;
        // Still set only when every step completed inside RunCycle's own call; restarting directly
        // here would nest one cycle in another without end.
        if (startingCycle) {
            RestartNextFrame(weak_from_this(), steps, engine::Time::frameCount());
            return;
        }
        RunCycle(steps);
    }

    // A zero-length tween on no object completes at a host step; one that is stepped again in the
    // frame it was asked in (a reused record later in the list) waits once more.
    static void RestartNextFrame(std::weak_ptr<State> weak, std::shared_ptr<const Chain> steps, std::int64_t frame) {
        // Holds the state weakly, so this wait does not keep it alive. If asked in frame 100, a
        // completion still in frame 100 waits again and one in frame 101 runs the cycle.
        SimpleTween::Value(nullptr, 0.f, 1.f, 0.f).AddCompleteCallBack([weak, steps, frame] {
            std::shared_ptr<State> self = weak.lock();
            if (!self || self->broken) return;
            if (engine::Time::frameCount() == frame) {
                RestartNextFrame(weak, steps, frame);
                return;
            }
            self->RunCycle(steps);
        });
    }

    void RunCycle(const std::shared_ptr<const Chain>& steps) {
        if (broken) return;
        startingCycle = true;
        RunStep(steps, 0);
        startingCycle = false;
    }
};

TweenSequence::TweenSequence() : state_(std::make_shared<State>()) {}

TweenSequence::ActionId TweenSequence::Add(TweenAction tweenAction) {
    const ActionId id = state_->nextId++;
    state_->actions.push_back(State::Entry{id, std::move(tweenAction)});
    return id;
}

void TweenSequence::Remove(ActionId action) {
    auto& actions = state_->actions;
    auto it = std::find_if(actions.begin(), actions.end(), [action](const State::Entry& e) { return e.id == action; });
    if (it != actions.end()) actions.erase(it);
}

void TweenSequence::Clear() {
    state_->actions.clear();
    state_->chain.reset();
}

void TweenSequence::OnComplete(TweenCallback complCallBack) { state_->completion = std::move(complCallBack); }

void TweenSequence::Start() {
    State& s = *state_;
    // Lifts an earlier Break, which StartCycle does not do.
    s.broken = false;
    s.isComplete = false;
    s.cycled = false;
    if (s.actions.empty()) {
        s.isComplete = true;
        if (s.completion) {
            const TweenCallback completion = s.completion;
            completion();
        }
        return;
    }
    s.chain = s.BuildChain();
    s.RunStep(s.chain, 0);
}

void TweenSequence::StartCycle() {
    State& s = *state_;
    if (s.actions.empty() || s.broken) return;
    s.cycled = true;
    s.chain = s.BuildChain();
    s.RunCycle(s.chain);
}

void TweenSequence::Break() {
    State& s = *state_;
    // Completions already handed out test this flag and do nothing when they are called later.
    s.broken = true;
    s.chain.reset();
    s.actions.clear();
    s.isComplete = true;
}

bool TweenSequence::IsComplete() const { return state_->isComplete; }

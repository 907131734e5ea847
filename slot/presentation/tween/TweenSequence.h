#pragma once
// Tween actions run one after another. An action is any callable that takes a completion, starts
// something (as a rule a SimpleTween) and calls the completion when that has finished. Start runs
// the actions once; StartCycle runs them over and over until Break. A running sequence keeps its
// state alive through the completions it has handed out, so a sequence made in a local variable
// runs on after its owner has let it go.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using TweenCallback = std::function<void()>;
using TweenAction = std::function<void(TweenCallback)>;

class TweenSequence {
public:
    // Identifies one added action for Remove (std::function cannot be compared).
    using ActionId = std::uint64_t;

    TweenSequence();

    ActionId Add(TweenAction tweenAction);
    // Removes that action if it is still listed.
    void Remove(ActionId action);
    // Empties the actions and the step chain.
    void Clear();
    // Replaces the completion callback.
    void OnComplete(TweenCallback complCallBack);
    // Runs the actions once; with none, completes at once.
    void Start();
    // Runs them endlessly; the completion callback runs after every cycle, right after the next one
    // has started. A cycle whose actions all complete at once restarts on the next frame instead of
    // recursing. With no actions it does nothing.
    void StartCycle();
    // No further action starts and no completion callback runs; running tweens go on.
    void Break();
    bool IsComplete() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

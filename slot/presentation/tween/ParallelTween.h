#pragma once
// Tween actions started together: Start runs every action at once, in the order added, each with
// the same completion, and runs its own completion when every action has reported once. A group
// is started once. Like TweenSequence, a started group lives on through the completions it handed
// out.
#include <memory>
#include <vector>

#include "slot/presentation/tween/TweenSequence.h"

class ParallelTween {
public:
    ParallelTween();

    void Add(TweenAction tA);
    // With no action, runs completeAction (when given) at once.
    void Start(TweenCallback completeAction);

    struct State {
        std::vector<TweenAction> actions;
        int added = 0;
        int completed = 0;
    };

private:
    std::shared_ptr<State> state_;
};

/*
 * Counts completions in a shared state: the callback given to the actions runs the group's own
 * completion when completed reaches added.
 */
#include "slot/presentation/tween/ParallelTween.h"

#include <utility>

ParallelTween::ParallelTween() : state_(std::make_shared<State>()) {}

void ParallelTween::Add(TweenAction tA) {
    state_->actions.push_back(std::move(tA));
    ++state_->added;
}

void ParallelTween::Start(TweenCallback completeAction) {
    if (state_->actions.empty()) {
        if (completeAction) completeAction();
        return;
    }
    const std::shared_ptr<State> state = state_;
    const TweenCallback shared = [state, completeAction = std::move(completeAction)] {
        ++state->completed;
        if (state->completed == state->added && completeAction) completeAction();
    };
    // Actions added while the group starts are run too: the count is read again after each one.
    for (std::size_t i = 0; i < state->actions.size(); ++i) {
        // A copy, because an action that calls Add may reallocate the vector.
        const TweenAction action = state->actions[i];
        if (action) {
            action(shared);
        } else {
            // An empty action counts as finished at once; otherwise a group of two with one empty
            // would stop at 1 of 2.
            shared();
        }
    }
}

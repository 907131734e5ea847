#pragma once
// An animator's state machine as data: clips, states (each plays one clip at a speed), and
// transitions that fire on parameters or when a state's time runs out. Loaded from <path>.json by
// Resources, or built in code.
//
//   {"animationClips": [{"name": "Open", "length": 0.5}, {"name": "Idle", "length": 1, "loop": true}],
//    "states": [{"name": "Open", "motion": "Open",
//                "transitions": [{"destinationState": "Idle", "hasExitTime": true}]},
//               {"name": "Idle", "motion": "Idle"}],
//    "defaultState": "Open"}
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/world/AnimationClip.h"

namespace engine {

// If / IfNot test a bool or trigger parameter; Greater / Less a float or int; Equals / NotEqual an
// int. A trigger taken by a transition is reset.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
    ENGINE_FIELDS(mode, parameter, threshold)
};

// Taken when every condition holds and, with hasExitTime, once the state's normalized time has
// reached exitTime (1 = the end of its clip).
struct AnimatorStateTransition {
    std::string destinationState;
    bool hasExitTime = false;
    float exitTime = 1.f;
    std::vector<AnimatorCondition> conditions;
    ENGINE_FIELDS(destinationState, hasExitTime, exitTime, conditions)
};

struct AnimatorState {
    std::string name;
    std::string motion;  // clip name; a state without a clip lasts one second
    float speed = 1.f;
    std::vector<AnimatorStateTransition> transitions;
    ENGINE_FIELDS(name, motion, speed, transitions)
};

class RuntimeAnimatorController : public Asset {
public:
    std::vector<AnimationClip> animationClips;
    std::vector<AnimatorState> states;
    // Checked before the current state's own transitions, from any state.
    std::vector<AnimatorStateTransition> anyStateTransitions;
    // State entered first; empty means the first state.
    std::string defaultState;

    ENGINE_FIELDS(animationClips, states, anyStateTransitions, defaultState)

    const AnimationClip* FindClip(std::string_view clipName) const;
    // Index into states; -1 when unknown.
    int FindState(std::string_view stateName) const;
    // Index of the default state; -1 without states.
    int DefaultStateIndex() const;
};

}  // namespace engine

/*
 * Runs a state machine over a shared controller: current_ indexes its states and stateTime_ holds
 * seconds of clip time. Each Update first syncs with the controller, then advances the time and
 * reports clip events, and last tries the transitions, which test parameters set by code. State
 * changes from Play, from transitions and from a new controller go through Enter, which raises
 * serial_ so that an event walk in progress can tell it is out of date.
 */
#include "engine/world/Animator.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr const char* kStateNotFound = "Animator: state not found: ";
constexpr const char* kTransitionTargetMissing = "Animator: transition to a missing state: ";

// Each entry is the result of eight bitwise CRC steps on its index, lowest bit first. Index 128
// shifts down to 1 in seven steps and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

ENGINE_REGISTER_COMPONENT(Animator)

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// Each byte picks the table entry that stands for its eight bit steps. With no bytes the starting
// value and the final inversion cancel out to 0.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// Detects a change by comparing pointers, and must run before current_ or hashes_ is used, since
// both refer to the last synced controller. Parameters are kept here, so values set before a swap
// still count.
bool Animator::SyncController() {
    const RuntimeAnimatorController* controller = runtimeAnimatorController.get();
    if (controller != syncedController_) {
        syncedController_ = controller;
        hashes_.clear();
        // Reset first, because a controller without a default state enters none, and the result is
        // then false.
        current_ = -1;
        if (controller) {
            for (const AnimatorState& state : controller->states) {
                hashes_.push_back({StringToHash(state.name), StringToHash(std::string(kBaseLayerPrefix) + state.name)});
            }
            int start = controller->DefaultStateIndex();
            if (start >= 0) Enter(start, 0.f);
        }
    }
    return controller && current_ >= 0;
}

// The given time is in clip lengths: 0.5 of a 2 second clip starts at 1 second. A time that is not
// finite, such as kNoTime, starts at 0. justEntered_ lets the next forward Update include events
// exactly at the start time.
void Animator::Enter(int stateIndex, float normalizedTime) {
    current_ = stateIndex;
    stateTime_ = std::isfinite(normalizedTime) ? normalizedTime * ClipLength(stateIndex) : 0.f;
    justEntered_ = true;
    ++serial_;
}

// The position in hashes_ is also the state's index in the controller. When hashes are equal the
// first state wins.
int Animator::FindStateByHash(int hash) const {
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
        if (hashes_[i].shortHash == hash || hashes_[i].fullHash == hash) return static_cast<int>(i);
    }
    return -1;
}

const AnimationClip* Animator::ClipOf(int stateIndex) const {
    const auto* controller = runtimeAnimatorController.get();
    if (!controller || stateIndex < 0 || stateIndex >= static_cast<int>(controller->states.size())) return nullptr;
    return controller->FindClip(controller->states[static_cast<std::size_t>(stateIndex)].motion);
}

// A state without a clip counts as 1 second long, so its normalized time is simply seconds.
float Animator::ClipLength(int stateIndex) const {
    const AnimationClip* clip = ClipOf(stateIndex);
    return clip ? clip->length : 1.f;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!runtimeAnimatorController) return;
    SyncController();
    int hash = StringToHash(stateName);
    // Looked up here as well so that the warning can show the name; the overload below only has
    // the number. Hash 0 is let through because it stands for the current state.
    if (hash != 0 && FindStateByHash(hash) < 0) {
        Log::Warning(std::string(kStateNotFound) + std::string(stateName));
        return;
    }
    Play(hash, layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int /*layer*/, float normalizedTime) {
    if (!SyncController()) return;
    if (stateNameHash == 0) {
        if (std::isfinite(normalizedTime)) {
            // Only moves the time within the current state. serial_ stays as it is, since no state
            // was entered.
            stateTime_ = normalizedTime * ClipLength(current_);
            justEntered_ = true;
        }
        return;
    }
    int index = FindStateByHash(stateNameHash);
    if (index < 0) {
        Log::Warning(std::string(kStateNotFound) + std::to_string(stateNameHash));
        return;
    }
    // Lets code call Play with the same state every frame without restarting it.
    if (index == current_ && !std::isfinite(normalizedTime)) return;
    Enter(index, normalizedTime);
}

// Hashes the names directly instead of using hashes_, which may still belong to an earlier
// controller and cannot be rebuilt in a const method.
bool Animator::HasState(int /*layer*/, int stateHash) const {
    const auto* controller = runtimeAnimatorController.get();
    if (!controller) return false;
    for (const AnimatorState& state : controller->states) {
        if (StringToHash(state.name) == stateHash ||
            StringToHash(std::string(kBaseLayerPrefix) + state.name) == stateHash) {
            return true;
        }
    }
    return false;
}

Animator::Param* Animator::FindParam(std::string_view name) {
    for (Param& p : params_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
    for (const Param& p : params_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Finds or creates the parameter and gives it the kind of the latest setter. The returned
// reference points into params_, so it is valid only until another parameter is added.
Animator::Param& Animator::ParamFor(std::string_view name, ParamKind kind) {
    Param* p = FindParam(name);
    if (!p) {
        params_.push_back(Param{std::string(name), kind});
        p = &params_.back();
    }
    p->kind = kind;
    return *p;
}

void Animator::SetTrigger(std::string_view name) { ParamFor(name, ParamKind::Trigger).boolValue = true; }

void Animator::ResetTrigger(std::string_view name) { ParamFor(name, ParamKind::Trigger).boolValue = false; }

void Animator::SetBool(std::string_view name, bool value) { ParamFor(name, ParamKind::Bool).boolValue = value; }

// Also reads triggers: true from SetTrigger until a transition uses the trigger up or it is reset.
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->boolValue;
}

void Animator::SetInteger(std::string_view name, int value) { ParamFor(name, ParamKind::Int).intValue = value; }

int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? p->intValue : 0;
}

void Animator::SetFloat(std::string_view name, float value) { ParamFor(name, ParamKind::Float).floatValue = value; }

float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? p->floatValue : 0.f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    const auto* controller = runtimeAnimatorController.get();
    if (!controller) return info;
    // Not synced yet (just enabled or given a new controller): the default state at its start.
    bool synced = controller == syncedController_ && current_ >= 0;
    int index = synced ? current_ : controller->DefaultStateIndex();
    if (index < 0) return info;
    const AnimatorState& state = controller->states[static_cast<std::size_t>(index)];
    const AnimationClip* clip = ClipOf(index);
    float length = ClipLength(index);
    float time = synced ? stateTime_ : 0.f;
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(std::string(kBaseLayerPrefix) + state.name);
    info.speed = state.speed;
    info.loop = clip && clip->loop;
    // A 2 second clip at state speed 2 or -2 lasts 1 second. Speed 0 keeps the clip's own length,
    // which avoids dividing by zero. The animator's own speed is not included.
    info.length = state.speed != 0.f ? length / std::fabs(state.speed) : length;
    // 3 seconds into a 2 second clip gives 1.5. A clip without length reads 0 until its first
    // forward update and 1 afterwards.
    info.normalizedTime = length > 0 ? time / length : (synced && !justEntered_ ? 1.f : 0.f);
    return info;
}

void Animator::Rebind() {
    params_.clear();
    // Forgetting the controller makes the sync below treat it as new and enter the default state
    // again.
    syncedController_ = nullptr;
    SyncController();
}

void Animator::OnEnable() { Rebind(); }

void Animator::Update() {
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Update(dt);
}

void Animator::Update(float deltaTime) {
    if (!SyncController()) return;
    // Held for the walk: a callback may swap the controller.
    std::shared_ptr<RuntimeAnimatorController> controller = runtimeAnimatorController;
    const AnimatorState& state = controller->states[static_cast<std::size_t>(current_)];
    // A step of 0 takes the forward branch, so Update(0) still reports start events and tries
    // transitions.
    float step = deltaTime * speed * state.speed;
    if (step < 0) {
        stateTime_ = std::max(0.f, stateTime_ + step);  // played backwards: no events
    } else {
        const AnimationClip* clip = ClipOf(current_);
        float from = stateTime_;
        stateTime_ += step;
        bool includeStart = justEntered_;
        justEntered_ = false;
        if (clip) {
            const std::uint64_t serial = serial_;
            Ref<Animator> self(this);
            // Once a callback changed the state or destroyed the animator, the rest of the walk is moot.
            auto live = [&] { return self && !IsDestroyed() && serial_ == serial; };
            clip->Walk(
                from, stateTime_, includeStart,
                [&](const AnimationEvent& e) {
                    if (!live()) return;
                    animationEvent.Invoke(e);
                    if (live()) SendAnimationEvent(gameObject(), e);
                },
                [&] {
                    if (live()) clipEnded.Invoke(clip->name);
                });
            // The callback's own state change stands: transitions are not tried on it until the
            // next Update. After destruction no member may be touched.
            if (!live()) return;
        }
    }
    // Assigning a new controller does not raise serial_, so live() misses it, and current_ would
    // index the wrong list of states.
    if (runtimeAnimatorController.get() != syncedController_) return;  // swapped by a callback
    float length = ClipLength(current_);
    // A clip without length counts as finished, so an exit time of up to 1 is met at once.
    float normalized = length > 0 ? stateTime_ / length : 1.f;
    TryTransitions(normalized);
}

// All conditions must hold, and an empty list holds. Normalized time is not wrapped: exit time
// 0.75 on a 2 second clip is met from 1.5 seconds on, later loops included.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition, float normalizedTime) const {
    if (transition.hasExitTime && normalizedTime < transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const Param* p = FindParam(condition.parameter);
        // A parameter that was never set reads as false and 0, so IfNot holds for it, and so does
        // Less with threshold 1.
        bool flag = p && (p->kind == ParamKind::Bool || p->kind == ParamKind::Trigger) && p->boolValue;
        float number = !p ? 0.f : (p->kind == ParamKind::Int ? static_cast<float>(p->intValue) : p->floatValue);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = flag;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !flag;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransition(const AnimatorStateTransition& transition) {
    int target = runtimeAnimatorController->FindState(transition.destinationState);
    // Checked before the triggers are cleared, so a missing target leaves both state and triggers
    // unchanged.
    if (target < 0) {
        Log::Warning(std::string(kTransitionTargetMissing) + transition.destinationState);
        return;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        Param* p = FindParam(condition.parameter);
        // Uses up only the triggers this transition tests; others stay set for later transitions.
        if (p && p->kind == ParamKind::Trigger) p->boolValue = false;
    }
    Enter(target, 0.f);
}

// Takes at most one transition per call. Those from any state come before the current state's own,
// and within a list the earlier one wins.
bool Animator::TryTransitions(float normalizedTime) {
    const auto& controller = *runtimeAnimatorController;
    for (const auto& transition : controller.anyStateTransitions) {
        if (ConditionsHold(transition, normalizedTime)) {
            TakeTransition(transition);
            return true;
        }
    }
    for (const auto& transition : controller.states[static_cast<std::size_t>(current_)].transitions) {
        if (ConditionsHold(transition, normalizedTime)) {
            TakeTransition(transition);
            return true;
        }
    }
    return false;
}

}  // namespace engine

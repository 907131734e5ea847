#pragma once
// Plays the states of a RuntimeAnimatorController: one layer, instant transitions, parameters set
// by code. It advances every frame by deltaTime (or unscaled time) times speed while enabled on an
// active object; enabling it starts again from the default state with cleared parameters.
// Animation events of the playing clip go to the animationEvent event and to the
// AnimationEventReceiver behaviours on the object; clipEnded carries the clip's name each time a
// clip reaches its end (each loop of a looping clip).
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflect.h"
#include "engine/world/RuntimeAnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// The playing state of a layer. normalizedTime counts clip lengths since the state began (1.5 is
// half way through the second loop; a clip that does not loop keeps counting past 1).
struct AnimatorStateInfo {
    int shortNameHash = 0;  // StringToHash(state name)
    int fullPathHash = 0;   // StringToHash("Base Layer." + state name)
    float normalizedTime = 0.f;
    float length = 0.f;  // seconds of one pass at the state's speed
    float speed = 1.f;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator, Behaviour)
public:
    static constexpr const char* kBaseLayerPrefix = "Base Layer.";
    // Play's "no time given": a state already playing carries on, another starts at 0.
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    ENGINE_FIELDS(runtimeAnimatorController, speed, updateMode)

    // CRC-32 of the name's bytes as a signed 32-bit value; "" gives 0.
    static int StringToHash(std::string_view name);

    // Switches to the state at once. A hash may be a short or full-path hash; hash 0 means the
    // current state (only its time changes, when one is given). Unknown states are logged and
    // change nothing. layer is accepted for compatibility: there is one layer.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kNoTime);
    bool HasState(int layer, int stateHash) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Back to the default state at time 0 with cleared parameters.
    void Rebind();
    // Advances by deltaTime * speed seconds now (0 applies pending transitions and start events).
    void Update(float deltaTime);

    Event<const AnimationEvent&> animationEvent;
    Event<const std::string&> clipEnded;

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class ParamKind { Bool, Trigger, Int, Float };
    struct Param {
        std::string name;
        ParamKind kind = ParamKind::Bool;
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0.f;
    };
    struct StateHashes {
        int shortHash = 0;
        int fullHash = 0;
    };

    // Rebuilds the hash table and restarts when the controller changed.
    bool SyncController();
    void Enter(int stateIndex, float normalizedTime);
    int FindStateByHash(int hash) const;
    const AnimationClip* ClipOf(int stateIndex) const;
    float ClipLength(int stateIndex) const;
    bool ConditionsHold(const AnimatorStateTransition& transition, float normalizedTime) const;
    void TakeTransition(const AnimatorStateTransition& transition);
    bool TryTransitions(float normalizedTime);
    Param* FindParam(std::string_view name);
    const Param* FindParam(std::string_view name) const;
    Param& ParamFor(std::string_view name, ParamKind kind);

    const RuntimeAnimatorController* syncedController_ = nullptr;
    std::vector<StateHashes> hashes_;
    std::vector<Param> params_;
    int current_ = -1;
    float stateTime_ = 0.f;  // seconds of clip time since the state began
    bool justEntered_ = false;
    std::uint64_t serial_ = 0;  // counts state entries, so callbacks can tell the state changed
};

}  // namespace engine

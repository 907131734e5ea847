#pragma once
// The game's shared effects service (class-level only): coins flying from a burst to a counter,
// numbers rolling in a text, score texts popping up, moves and scales, a stash of local positions
// and scales, named particle effects, animator playback, shakes and lightning bolts. Timed effects
// report their end through a promise that resolves once and is never rejected. Effect objects are
// loaded by resource path once and handed out by the template pool.
//
// Every routine runs on the behaviour given to Init. An effect that cannot run (no Init, no
// template, a destroyed target, no canvas or camera) is warned about and skipped, and its promise
// resolves at once, so a chain waiting on it goes on.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Promise.h"
#include "engine/Routine.h"
#include "foundation/data/VarStore.h"
#include "foundation/text/CommonExtensions.h"

namespace engine {
class Animator;
class Behaviour;
class GameObject;
class Material;
class ParticleSystem;
class Text;
class Transform;
struct MinMaxCurve;
struct Particle;
}  // namespace engine

class AnimUtil {
public:
    using Promise = engine::Promise<void>;
    // A bolt's promise carries the bolt (empty when none could be made).
    using BoltPromise = engine::Promise<engine::Ref<engine::GameObject>>;

    static constexpr std::string_view kEffectsRootName = "EffectsRoot";
    // Loaded templates live as inactive objects under this holder, kept across scene loads.
    static constexpr std::string_view kTemplateHolderName = "AnimUtilTemplates";
    static constexpr std::string_view kCloneSuffix = "(Clone)";
    // Key prefixes. The named-object prefix starts with '/', which no resource path may, so a
    // stashed object never shares a key with a cached template.
    static constexpr std::string_view kStashPrefix = "stash#";
    static constexpr std::string_view kScaleSuffix = "#scale";
    static constexpr std::string_view kNamedObjectPrefix = "/named#";
    static constexpr std::string_view kRollPrefix = "roll#";
    static constexpr std::string_view kEffectFolder = "effects/";
    static constexpr std::string_view kCoinBurstPath = "effects/CoinBurst";
    static constexpr std::string_view kCoinMaterialAPath = "materials/CoinGold";
    static constexpr std::string_view kCoinMaterialBPath = "materials/CoinSilver";
    static constexpr std::string_view kCoinMaterialCPath = "materials/CoinBronze";
    // A direct child of a burst whose name starts with this (and has a particle system) is a coin system.
    static constexpr std::string_view kCoinPrefix = "cn_";
    static constexpr std::string_view kCoinTypeA = "gold";
    static constexpr std::string_view kCoinTypeB = "silver";
    // Also the name of the coin sound.
    static constexpr std::string_view kCoinTypeC = "coin";
    static constexpr std::string_view kScoreTextPath = "effects/ScoreText";
    static constexpr std::string_view kScoreTargetKey = "AnimUtil.ScoreTarget";
    // A roll in this format ends on the final format instead.
    static constexpr std::string_view kRollSwapFmt = CommonExtensions::kFmtPlainAlt;
    static constexpr std::string_view kRollFinalFmt = CommonExtensions::kFmtC;
    // PlayAnim with this clip name plays the state whose hash is 0 (the current one).
    static constexpr std::string_view kDefaultClipName = "default";
    static constexpr std::string_view kLightningPath = "effects/Lightning";
    static constexpr std::string_view kLightningSound = "lightning";
    static constexpr std::string_view kShakePosition = "position";
    static constexpr std::string_view kShakeScale = "scale";

    static constexpr std::string_view kNoTargets = "AnimUtil.MoveScaleTo: neither a position nor a scale; ignored";
    static constexpr std::string_view kNoContext = "AnimUtil: Init not called (no context behaviour); skipped ";
    static constexpr std::string_view kNoCanvas = "AnimUtil.Init: no main canvas; effects root left at the scene root";
    static constexpr std::string_view kNoTemplate = "AnimUtil: no effect template at ";
    static constexpr std::string_view kNoTarget = "AnimUtil: target missing or destroyed; skipped ";
    static constexpr std::string_view kNoCamera = "AnimUtil: no canvas or main camera; skipped ";
    static constexpr std::string_view kNoBolt = "AnimUtil: the lightning template has no ChainLightning; skipped";
    static constexpr std::string_view kWhatCoins = "PlayCoinEffect";
    static constexpr std::string_view kWhatRoll = "NumberAnim";
    static constexpr std::string_view kWhatScore = "ScoreAnim";
    static constexpr std::string_view kWhatMove = "MoveScaleTo";
    static constexpr std::string_view kWhatParAnim = "ParAnim";
    static constexpr std::string_view kWhatPlayAnim = "PlayAnim";
    static constexpr std::string_view kWhatShake = "Shake";
    static constexpr std::string_view kWhatLightning = "Lightning";

    static constexpr float kEpsilon = 0.000001f;
    static constexpr float kCoinSoundDelay = 0.2f;
    static constexpr float kMaxCoinStartDelay = 0.2f;
    static constexpr float kMinCoinFlight = 0.5f;
    static constexpr float kMaxCoinFlight = 0.8f;
    // The resolution of a burst with no coins waits this long (the first landing never comes).
    static constexpr float kNoCoinLanding = 999.f;
    static constexpr float kScorePopTime = 0.4f;
    static constexpr float kMinKeepDelay = 0.02f;
    static constexpr float kShakeOffset = 2.5f;
    static constexpr float kShakeScaleOffset = 0.05f;
    static constexpr int kShakeFrames = 4;
    static constexpr engine::Vector3 kDefaultScoreTarget{0.f, 2.f, 0.f};

    static void Init(engine::Behaviour* pContext);
    // An instance of the template at prefPath from the pool, or null when there is no such template.
    // root is the pool's parent on the first load of the path (the effects root when null).
    static engine::GameObject* InitGO(std::string_view prefPath, engine::Transform* root = nullptr);

    // Coin burst at a world point; resolves when the first coin lands. An empty prefName takes
    // the default burst.
    static Promise PlayCoinEffect(engine::Vector3 origPosG, engine::Vector3 targetPos, std::string_view type,
                                  float emitDur, std::string_view prefName = {});
    // The same, placed at the main canvas point of a world point.
    static Promise PlayCoinEffectW(engine::Vector3 origPosW, engine::Vector3 targetPos, std::string_view type,
                                   float emitDur, std::string_view prefName = {});

    // Rolls the text from from to to (from < 0: from the last value this text rolled to).
    static Promise NumberAnim(engine::Text* txt, std::int64_t to, std::int64_t from, std::string_view fmtType);
    static Promise NumberAnim(engine::Text* txt, float to, float from, std::string_view fmtType);

    // A score text pops up at pos and flies to the score target after delay, taking dur seconds.
    static Promise ScoreAnim(engine::Vector3 pos, std::string_view score, float dur, float delay);

    // Tweens the position (world, or local with isLocal) and/or the local scale over ts seconds.
    // With neither target it warns and the promise never settles.
    static Promise MoveScaleTo(engine::GameObject* go, std::optional<engine::Vector3> targetPos,
                               std::optional<engine::Vector3> targetScale, float ts, bool autoRecycle = false,
                               float delay = 0.f, bool isLocal = false);
    // MoveScaleTo the object's current world position plus offset.
    static Promise MoveScaleTo2(engine::GameObject* go, engine::Vector3 offset,
                                std::optional<engine::Vector3> targetScale, float ts, bool autoRecycle = false,
                                float delay = 0.f, bool isLocal = false);

    // Stash of local position and scale. The first stash of an object stays unless forceRenew.
    static void StashGoTrans(engine::GameObject* go, bool toggle = false, bool forceRenew = false);
    static void UnstashGoTrans(engine::GameObject* go, bool toggle = false, float animDur = 0.f);
    static engine::Vector3 GetStashPosition(engine::GameObject* go);
    static engine::Vector3 GetStashScale(engine::GameObject* go);

    // Effect objects kept by name.
    static void StashGo(std::string_view name, engine::GameObject* go, bool autoRecycle);
    static void UnstashGo(std::string_view name, bool autoRecycle);
    static void ClearAnim(std::string_view name) { UnstashGo(name, true); }
    static void ParAnim(std::string_view name, engine::Vector3 pos);
    static void ParAnim(engine::ParticleSystem* ps);
    static Promise ParAnim(std::string_view name, engine::Vector3 pos, float dur,
                           std::optional<engine::Vector3> scale = std::nullopt,
                           std::optional<float> rotation = std::nullopt, engine::Transform* root = nullptr);

    // Plays a state and resolves when the animator has finished (see PlayAnimRoutine).
    static Promise PlayAnim(engine::Animator* anim, std::string_view clipName, float offsetTs = 0.f, int stateCnt = 0);

    // Jitters the direct children of rootTrans around their current placement for dur seconds
    // (dur <= 0: until stopped). An empty name cannot be stopped by name.
    static void Shake(std::string_view name, engine::Transform* rootTrans, float dur, std::string_view type);
    static void StopShake(std::string_view name, engine::Transform* rootTrans, bool isRunEnd);

    // One bolt, gone when it arrives.
    static Promise Lightning(engine::Vector3 pointFrom, engine::Vector3 pointTo, float delay);
    // A bolt to each target, all kept until the last arrives plus keepDelay (at least 0.02 s).
    static Promise Lightning(engine::Vector3 pointFrom, const std::vector<engine::Vector3>& pointsTo, float maxDelay,
                             float keepDelay);
    // Bolts along the chain, one segment after the other, all kept until the chain is complete.
    static Promise Lightning(const std::vector<engine::Vector3>& points);

    static engine::Behaviour* Context() { return context_.Get(); }
    static engine::Transform* EffectsRoot() { return effectsRoot_.Get(); }
    static const VarStore& LastValues() { return lastValues_; }

    // Tests: forgets all class state (also done by the engine's reset).
    static void Reset();

private:
    struct CoinFlight;

    static std::string StashKey(const engine::GameObject* go);
    static std::string ScaleKey(const engine::GameObject* go);
    static std::string NamedKey(std::string_view name);
    static std::string RollKey(const engine::Text* txt);
    static void EnsureResetHook();
    static engine::Behaviour* ContextOrWarn(std::string_view what);
    static engine::GameObject* LoadTemplate(std::string_view prefPath);
    static engine::GameObject* SpawnDefaultBurst();
    static void Recycle(engine::GameObject* go);
    static bool IsCoinSystem(engine::GameObject* child);
    static Promise StartCoinEffect(engine::GameObject* burst, engine::Vector3 targetPos, std::string type,
                                   float emitDur);
    static void ShowText(engine::Text* txt, const std::string& text);
    // The shared body of both NumberAnim forms (T is std::int64_t or float).
    template <class T>
    static Promise StartNumberRoll(engine::Text* txt, T to, T from, std::string_view fmtType);
    static void RegisterRoll(const std::string& key, const engine::RoutineHandle& handle,
                             const std::shared_ptr<bool>& ended);

    static engine::Routine CoinSoundRoutine();
    static engine::Routine CoinRoutine(engine::Ref<engine::GameObject> burst, engine::Vector3 targetPos,
                                       std::string type, float emitDur, Promise promise);
    static engine::Routine ParticleFlightRoutine(std::shared_ptr<CoinFlight> flight);
    static engine::Routine IntRollRoutine(engine::Ref<engine::Text> txt, std::string key, std::int64_t to,
                                          std::int64_t from, std::string fmtType, std::shared_ptr<bool> ended,
                                          Promise promise);
    static engine::Routine FloatRollRoutine(engine::Ref<engine::Text> txt, std::string key, float to, float from,
                                            std::string fmtType, std::shared_ptr<bool> ended, Promise promise);
    static engine::Routine PlayAnimRoutine(engine::Ref<engine::Animator> anim, float offsetTs, int stateCnt,
                                           Promise promise);
    static engine::Routine ShakeRoutine(std::string name, engine::Ref<engine::Transform> rootTrans, float dur,
                                        std::string type);
    static engine::Routine BoltRoutine(engine::Vector3 from, engine::Vector3 to, float delay, BoltPromise promise);
    static engine::Routine ChainRoutine(std::vector<engine::Vector3> points, Promise promise);
    // A bolt from the pool aimed from from to to; null (with a warning) when none can be made.
    static engine::GameObject* TakeBolt(engine::Vector3 from, engine::Vector3 to);
    static bool BoltReached(const engine::Ref<engine::GameObject>& bolt);

    static inline engine::Ref<engine::Behaviour> context_;
    static inline engine::Ref<engine::Transform> effectsRoot_;
    static inline engine::Ref<engine::GameObject> templateHolder_;
    static inline engine::Ref<engine::GameObject> coinBurstTemplate_;
    static inline std::shared_ptr<engine::Material> coinMaterialA_;
    static inline std::shared_ptr<engine::Material> coinMaterialB_;
    static inline std::shared_ptr<engine::Material> coinMaterialC_;
    static inline std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> objectCache_;
    static inline std::map<std::string, engine::Vector3, std::less<>> transformStash_;
    static inline std::map<std::string, engine::RoutineHandle, std::less<>> runningRoutines_;
    static inline VarStore lastValues_;
};

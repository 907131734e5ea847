#include "foundation/effects/AnimUtil.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/ParticleSystemRenderer.h"
#include "engine/world/TextMesh.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/TemplatePool.h"
#include "foundation/effects/ChainLightning.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/ui/CanvasUtil.h"
#include "foundation/util/ResUtil.h"

namespace {

std::string Concat(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}

AnimUtil::Promise ResolvedPromise() { return AnimUtil::Promise::Resolved(); }

// The direct children of a transform, taken before callbacks may change them.
std::vector<engine::Ref<engine::Transform>> ChildrenOf(const engine::Transform* parent) {
    std::vector<engine::Ref<engine::Transform>> out;
    if (!parent) return out;
    out.reserve(parent->children().size());
    for (engine::Transform* child : parent->children()) out.emplace_back(child);
    return out;
}

}  // namespace

// One coin system's flight: its particles as taken at the start of the flight, their draws, and
// what to put back at the end.
struct AnimUtil::CoinFlight {
    engine::Ref<engine::ParticleSystem> system;
    std::vector<engine::Particle> particles;
    std::vector<float> startDelay;
    std::vector<float> flightTime;
    float total = 0.f;
    engine::MinMaxCurve savedGravity;
    engine::Vector3 target;
};

// ---- State, keys, templates

void AnimUtil::EnsureResetHook() {
    static const bool registered = [] {
        engine::Engine::AddResetHook([] { AnimUtil::Reset(); });
        return true;
    }();
    (void)registered;
}

void AnimUtil::Reset() {
    context_ = nullptr;
    effectsRoot_ = nullptr;
    templateHolder_ = nullptr;
    coinBurstTemplate_ = nullptr;
    coinMaterialA_.reset();
    coinMaterialB_.reset();
    coinMaterialC_.reset();
    objectCache_.clear();
    transformStash_.clear();
    runningRoutines_.clear();
    lastValues_.Clear();
}

void AnimUtil::Init(engine::Behaviour* pContext) {
    EnsureResetHook();
    context_ = pContext;
    engine::GameObject* root = engine::GameObject::Create(std::string(kEffectsRootName));
    if (engine::RectTransform* canvas = CanvasUtil::CanvasTrans()) {
        root->transform()->SetParent(canvas, false);
    } else {
        engine::Log::Warning(kNoCanvas);
    }
    root->transform()->SetLocalScale(engine::Vector3::one());
    effectsRoot_ = root->transform();
}

std::string AnimUtil::StashKey(const engine::GameObject* go) {
    return std::string(kStashPrefix) + std::to_string(go->GetInstanceID());
}

std::string AnimUtil::ScaleKey(const engine::GameObject* go) { return StashKey(go) + std::string(kScaleSuffix); }

std::string AnimUtil::NamedKey(std::string_view name) { return Concat(kNamedObjectPrefix, name); }

std::string AnimUtil::RollKey(const engine::Text* txt) {
    return std::string(kRollPrefix) + std::to_string(txt->gameObject()->GetInstanceID());
}

engine::Behaviour* AnimUtil::ContextOrWarn(std::string_view what) {
    engine::Behaviour* ctx = context_.Get();
    // Routines cannot start on an inactive object.
    if (!ctx || !ctx->gameObject()->activeInHierarchy()) {
        engine::Log::Warning(Concat(kNoContext, what));
        return nullptr;
    }
    return ctx;
}

engine::GameObject* AnimUtil::LoadTemplate(std::string_view prefPath) {
    std::shared_ptr<engine::Template> asset = ResUtil::LoadRes<engine::Template>(prefPath);
    if (!asset) {
        engine::Log::Warning(Concat(kNoTemplate, prefPath));
        return nullptr;
    }
    // Templates are data here; the pool copies live objects, so each template is built once
    // under an inactive holder, where its behaviours never wake.
    engine::GameObject* holder = templateHolder_.Get();
    if (!holder) {
        EnsureResetHook();
        holder = engine::GameObject::Create(std::string(kTemplateHolderName));
        holder->SetActive(false);
        engine::DontDestroyOnLoad(holder);
        templateHolder_ = holder;
    }
    engine::GameObject* tmpl = engine::Instantiate(asset, holder->transform());
    if (!tmpl) {
        engine::Log::Warning(Concat(kNoTemplate, prefPath));
        return nullptr;
    }
    const std::string& name = tmpl->name();
    if (name.size() >= kCloneSuffix.size() && name.ends_with(kCloneSuffix)) {
        tmpl->SetName(name.substr(0, name.size() - kCloneSuffix.size()));
    }
    return tmpl;
}

engine::GameObject* AnimUtil::InitGO(std::string_view prefPath, engine::Transform* root) {
    auto it = objectCache_.find(prefPath);
    engine::GameObject* tmpl = it == objectCache_.end() ? nullptr : it->second.Get();
    if (!tmpl) {
        tmpl = LoadTemplate(prefPath);
        if (!tmpl) return nullptr;
        TemplatePool::Preload(tmpl, 1, root ? root : effectsRoot_.Get());
        objectCache_[std::string(prefPath)] = tmpl;
    }
    return TemplatePool::Spawn(tmpl, engine::Vector3::zero(), engine::Quaternion::identity());
}

void AnimUtil::Recycle(engine::GameObject* go) {
    if (engine::IsAlive(go)) TemplatePool::Despawn(go);
}

// ---- Coin effect

engine::GameObject* AnimUtil::SpawnDefaultBurst() {
    if (!coinBurstTemplate_) {
        engine::GameObject* burst = InitGO(kCoinBurstPath);
        if (!burst) return nullptr;
        auto it = objectCache_.find(kCoinBurstPath);
        if (it != objectCache_.end()) coinBurstTemplate_ = it->second;
        coinMaterialA_ = ResUtil::LoadRes<engine::Material>(kCoinMaterialAPath);
        coinMaterialB_ = ResUtil::LoadRes<engine::Material>(kCoinMaterialBPath);
        coinMaterialC_ = ResUtil::LoadRes<engine::Material>(kCoinMaterialCPath);
        return burst;
    }
    return TemplatePool::Spawn(coinBurstTemplate_.Get(), engine::Vector3::zero(), engine::Quaternion::identity());
}

bool AnimUtil::IsCoinSystem(engine::GameObject* child) {
    if (!child || !child->GetComponent<engine::ParticleSystem>()) return false;
    // Names shorter than the prefix are not coin systems.
    return std::string_view(child->name()).starts_with(kCoinPrefix);
}

AnimUtil::Promise AnimUtil::PlayCoinEffect(engine::Vector3 origPosG, engine::Vector3 targetPos, std::string_view type,
                                           float emitDur, std::string_view prefName) {
    engine::GameObject* burst = prefName.empty() ? SpawnDefaultBurst() : InitGO(prefName);
    if (!burst) return ResolvedPromise();
    burst->transform()->SetPosition(origPosG);
    burst->transform()->SetLocalScale(engine::Vector3::one());
    return StartCoinEffect(burst, targetPos, std::string(type), emitDur);
}

AnimUtil::Promise AnimUtil::PlayCoinEffectW(engine::Vector3 origPosW, engine::Vector3 targetPos, std::string_view type,
                                            float emitDur, std::string_view prefName) {
    if (!CanvasUtil::CanvasTrans() || !engine::Camera::main()) {
        engine::Log::Warning(Concat(kNoCamera, kWhatCoins));
        return ResolvedPromise();
    }
    engine::GameObject* burst = prefName.empty() ? SpawnDefaultBurst() : InitGO(prefName);
    if (!burst) return ResolvedPromise();
    const engine::Vector2 local = CanvasUtil::World2Canvas(origPosW);
    burst->transform()->SetLocalPosition({local.x, local.y, 0.f});
    burst->transform()->SetLocalScale(engine::Vector3::one());
    return StartCoinEffect(burst, targetPos, std::string(type), emitDur);
}

AnimUtil::Promise AnimUtil::StartCoinEffect(engine::GameObject* burst, engine::Vector3 targetPos, std::string type,
                                            float emitDur) {
    engine::Behaviour* ctx = ContextOrWarn(kWhatCoins);
    if (!ctx) {
        Recycle(burst);
        return ResolvedPromise();
    }
    Promise promise;
    ctx->StartCoroutine(CoinSoundRoutine());
    ctx->StartCoroutine(CoinRoutine(burst, targetPos, std::move(type), emitDur, promise));
    return promise;
}

engine::Routine AnimUtil::CoinSoundRoutine() {
    co_await engine::WaitForSeconds(kCoinSoundDelay);
    AuManager::PlaySound(kCoinTypeC, {}, 1.f);
}

engine::Routine AnimUtil::CoinRoutine(engine::Ref<engine::GameObject> burst, engine::Vector3 targetPos,
                                      std::string type, float emitDur, Promise promise) {
    std::shared_ptr<engine::Material> material;
    if (type == kCoinTypeA) {
        material = coinMaterialA_;
    } else if (type == kCoinTypeB) {
        material = coinMaterialB_;
    } else if (type == kCoinTypeC) {
        material = coinMaterialC_;
    }
    if (engine::GameObject* b = burst.Get(); b && material) {
        for (const auto& child : ChildrenOf(b->transform())) {
            if (!child || !IsCoinSystem(child->gameObject())) continue;
            if (auto* renderer = child->GetComponent<engine::ParticleSystemRenderer>()) renderer->SetMaterial(material);
        }
    }
    co_await engine::WaitForSeconds(emitDur);

    engine::GameObject* b = burst.Get();
    if (!b) {
        promise.Resolve();
        co_return;
    }
    float overall = 0.f;
    float first = kNoCoinLanding;
    engine::Behaviour* ctx = context_.Get();
    for (const auto& child : ChildrenOf(b->transform())) {
        if (!child || !IsCoinSystem(child->gameObject())) continue;
        auto* ps = child->GetComponent<engine::ParticleSystem>();
        auto flight = std::make_shared<CoinFlight>();
        flight->system = ps;
        flight->savedGravity = ps->main.gravityModifier;
        ps->main.gravityModifier = engine::MinMaxCurve(0.f);
        const int n = ps->GetParticles(flight->particles);
        flight->startDelay.reserve(static_cast<std::size_t>(n));
        flight->flightTime.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float d = ResUtil::Random(0.f, kMaxCoinStartDelay);
            const float f = ResUtil::Random(kMinCoinFlight, kMaxCoinFlight);
            flight->startDelay.push_back(d);
            flight->flightTime.push_back(f);
            flight->total = std::max(flight->total, d + f);
            first = std::min(first, d + f);
        }
        overall = std::max(overall, flight->total);
        if (ps->main.simulationSpace == engine::ParticleSystemSimulationSpace::Local) {
            flight->target = ps->transform()->rotation().Inverse() * (targetPos - b->transform()->position());
        } else {
            flight->target = targetPos;
        }
        if (ctx) ctx->StartCoroutine(ParticleFlightRoutine(flight));
    }
    GameScheduler::Schedule(first, [promise]() {
        if (promise.IsPending()) promise.Resolve();
    });
    co_await engine::WaitForSeconds(overall);
    if (engine::GameObject* done = burst.Get()) Recycle(done);
}

engine::Routine AnimUtil::ParticleFlightRoutine(std::shared_ptr<CoinFlight> flight) {
    const std::size_t n = flight->particles.size();
    std::vector<engine::Vector3> startPos(n);
    std::vector<float> startSize(n);
    for (std::size_t i = 0; i < n; ++i) {
        startPos[i] = flight->particles[i].position;
        startSize[i] = flight->particles[i].startSize;
    }
    float t = 0.f;
    while (true) {
        engine::ParticleSystem* ps = flight->system.Get();
        if (!ps) co_return;
        if (!(t < flight->total)) {
            ps->main.gravityModifier = flight->savedGravity;
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        t += dt;
        for (std::size_t i = 0; i < n; ++i) {
            engine::Particle& p = flight->particles[i];
            const float d = flight->startDelay[i];
            const float f = flight->flightTime[i];
            if (t < d) {
                p.position += p.totalVelocity() * dt;
                continue;
            }
            p.velocity = engine::Vector3::zero();
            if (t >= d + f) {
                p.remainingLifetime = 0.f;
            } else {
                const float e = std::pow(1.f - (t - d) / f, 3.f);
                const float k = 1.f - e;
                p.position = engine::Vector3::LerpUnclamped(startPos[i], flight->target, k);
                p.startSize = engine::math::LerpUnclamped(startSize[i], 1.f, k);
            }
        }
        ps->SetParticles(flight->particles, static_cast<int>(n));
        co_await engine::NextFrame{};
    }
}

// ---- Number rolls

void AnimUtil::ShowText(engine::Text* txt, const std::string& text) {
    if (engine::IsAlive(txt)) txt->SetText(text);
}

void AnimUtil::RegisterRoll(const std::string& key, const engine::RoutineHandle& handle,
                            const std::shared_ptr<bool>& ended) {
    // A roll that already reached its end during the start call has let go of its key.
    if (!*ended) runningRoutines_[key] = handle;
}

template <class T>
AnimUtil::Promise AnimUtil::StartNumberRoll(engine::Text* txt, T to, T from, std::string_view fmtType) {
    if (!engine::IsAlive(txt)) {
        engine::Log::Warning(Concat(kNoTarget, kWhatRoll));
        return ResolvedPromise();
    }
    const std::string key = RollKey(txt);
    if (from < T{0}) {
        from = lastValues_.GetVar<T>(key, T{0});
    } else {
        ShowText(txt, CommonExtensions::Fmt(from, fmtType));
    }
    if (auto it = runningRoutines_.find(key); it != runningRoutines_.end()) {
        engine::RoutineScheduler::Stop(it->second);
        runningRoutines_.erase(it);
    }
    engine::Behaviour* ctx = ContextOrWarn(kWhatRoll);
    if (!ctx) {
        ShowText(txt, CommonExtensions::Fmt(to, fmtType == kRollSwapFmt ? kRollFinalFmt : fmtType));
        lastValues_.SetVar(key, to);
        return ResolvedPromise();
    }
    Promise promise;
    auto ended = std::make_shared<bool>(false);
    engine::Routine routine =
        std::is_same_v<T, float>
            ? FloatRollRoutine(txt, key, static_cast<float>(to), static_cast<float>(from), std::string(fmtType), ended,
                               promise)
            : IntRollRoutine(txt, key, static_cast<std::int64_t>(to), static_cast<std::int64_t>(from),
                             std::string(fmtType), ended, promise);
    RegisterRoll(key, ctx->StartCoroutine(std::move(routine)), ended);
    return promise;
}

AnimUtil::Promise AnimUtil::NumberAnim(engine::Text* txt, std::int64_t to, std::int64_t from,
                                       std::string_view fmtType) {
    return StartNumberRoll(txt, to, from, fmtType);
}

AnimUtil::Promise AnimUtil::NumberAnim(engine::Text* txt, float to, float from, std::string_view fmtType) {
    return StartNumberRoll(txt, to, from, fmtType);
}

engine::Routine AnimUtil::IntRollRoutine(engine::Ref<engine::Text> txt, std::string key, std::int64_t to,
                                         std::int64_t from, std::string fmtType, std::shared_ptr<bool> ended,
                                         Promise promise) {
    if (to != from) {
        const std::int64_t diff = to - from;
        const std::int64_t magnitude = diff < 0 ? -diff : diff;
        const std::int64_t steps = magnitude <= 15 ? 3 : (to > from ? 15 : 5);
        const std::int64_t step = diff / steps;  // truncated toward zero
        std::int64_t value = from;
        for (std::int64_t i = 0; i < steps; ++i) {
            value += step;
            ShowText(txt.Get(), CommonExtensions::Fmt(value, fmtType));
            lastValues_.SetVar(key, value);
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
        }
    }
    const std::string_view finalFmt = fmtType == kRollSwapFmt ? kRollFinalFmt : std::string_view(fmtType);
    ShowText(txt.Get(), CommonExtensions::Fmt(to, finalFmt));
    lastValues_.SetVar(key, to);
    runningRoutines_.erase(key);
    *ended = true;
    co_await engine::NextFrame{};
    promise.Resolve();
}

engine::Routine AnimUtil::FloatRollRoutine(engine::Ref<engine::Text> txt, std::string key, float to, float from,
                                           std::string fmtType, std::shared_ptr<bool> ended, Promise promise) {
    if (std::fabs(to - from) > kEpsilon) {
        constexpr int kSteps = 10;
        const float step = (to - from) / static_cast<float>(kSteps);
        float value = from;
        for (int i = 0; i < kSteps; ++i) {
            value += step;
            ShowText(txt.Get(), CommonExtensions::Fmt(value, fmtType));
            lastValues_.SetVar(key, value);
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
        }
    }
    const std::string_view finalFmt = fmtType == kRollSwapFmt ? kRollFinalFmt : std::string_view(fmtType);
    ShowText(txt.Get(), CommonExtensions::Fmt(to, finalFmt));
    lastValues_.SetVar(key, to);
    runningRoutines_.erase(key);
    *ended = true;
    co_await engine::NextFrame{};
    promise.Resolve();
}

// ---- Score pop, moves and scales

AnimUtil::Promise AnimUtil::ScoreAnim(engine::Vector3 pos, std::string_view score, float dur, float delay) {
    engine::GameObject* go = InitGO(kScoreTextPath);
    if (!go) return ResolvedPromise();
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale(engine::Vector3::zero());
    if (auto* text = go->GetComponentInChildren<engine::Text>(true)) {
        text->SetText(std::string(score));
    } else if (auto* mesh = go->GetComponentInChildren<engine::TextMesh>(true)) {
        mesh->text = std::string(score);
    }
    const engine::Vector3 target = ResUtil::GetVar<engine::Vector3>(kScoreTargetKey, kDefaultScoreTarget);
    Promise promise;
    engine::Ref<engine::GameObject> ref = go;
    MoveScaleTo(go, std::nullopt, engine::Vector3::one(), kScorePopTime, false, 0.f, false)
        .Then([ref, target, dur, delay, promise]() {
            engine::GameObject* pop = ref.Get();
            if (!pop) {
                promise.Resolve();
                return;
            }
            MoveScaleTo(pop, target, std::nullopt, dur, true, delay, false).Then([promise]() { promise.Resolve(); });
        });
    return promise;
}

AnimUtil::Promise AnimUtil::MoveScaleTo(engine::GameObject* go, std::optional<engine::Vector3> targetPos,
                                        std::optional<engine::Vector3> targetScale, float ts, bool autoRecycle,
                                        float delay, bool isLocal) {
    if (!engine::IsAlive(go)) {
        engine::Log::Warning(Concat(kNoTarget, kWhatMove));
        return ResolvedPromise();
    }
    struct Progress {
        int count = 0;
        int done = 0;
    };
    auto progress = std::make_shared<Progress>();
    Promise promise;
    engine::Ref<engine::GameObject> ref = go;
    auto complete = [progress, ref, autoRecycle, promise]() {
        progress->done += 1;
        if (progress->done < progress->count) return;
        if (autoRecycle) Recycle(ref.Get());
        if (promise.IsPending()) promise.Resolve();
    };
    engine::Transform* transform = go->transform();
    if (targetPos) {
        engine::Tween tween =
            isLocal ? engine::LocalMoveTo(transform, *targetPos, ts) : engine::MoveTo(transform, *targetPos, ts);
        tween.SetEase(engine::Ease::InOutCubic);
        if (delay > kEpsilon) tween.SetDelay(delay);
        tween.OnComplete(complete);
        progress->count += 1;
    }
    if (targetScale) {
        engine::Tween tween = engine::ScaleTo(transform, *targetScale, ts);
        tween.SetEase(engine::Ease::InOutCubic);
        if (delay > kEpsilon) tween.SetDelay(delay);
        tween.OnComplete(complete);
        progress->count += 1;
    }
    if (progress->count < 1) {
        engine::Log::Warning(kNoTargets);
        return promise;
    }
    go->SetActive(true);
    return promise;
}

AnimUtil::Promise AnimUtil::MoveScaleTo2(engine::GameObject* go, engine::Vector3 offset,
                                         std::optional<engine::Vector3> targetScale, float ts, bool autoRecycle,
                                         float delay, bool isLocal) {
    if (!engine::IsAlive(go)) {
        engine::Log::Warning(Concat(kNoTarget, kWhatMove));
        return ResolvedPromise();
    }
    return MoveScaleTo(go, go->transform()->position() + offset, targetScale, ts, autoRecycle, delay, isLocal);
}

// ---- Transform stash

void AnimUtil::StashGoTrans(engine::GameObject* go, bool toggle, bool forceRenew) {
    if (!engine::IsAlive(go)) return;
    const std::string key = StashKey(go);
    if (forceRenew || !transformStash_.contains(key)) {
        transformStash_[key] = go->transform()->localPosition();
        transformStash_[ScaleKey(go)] = go->transform()->localScale();
    }
    if (toggle) go->SetActive(true);
}

void AnimUtil::UnstashGoTrans(engine::GameObject* go, bool toggle, float animDur) {
    if (!engine::IsAlive(go)) return;
    auto pos = transformStash_.find(StashKey(go));
    if (pos != transformStash_.end()) {
        const engine::Vector3 position = pos->second;
        const engine::Vector3 scale = GetStashScale(go);
        if (animDur > kEpsilon && !toggle && go->activeSelf()) {
            MoveScaleTo(go, position, scale, animDur, false, 0.f, true);
        } else {
            go->transform()->SetLocalPosition(position);
            go->transform()->SetLocalScale(scale);
        }
    }
    if (toggle) go->SetActive(false);
}

engine::Vector3 AnimUtil::GetStashPosition(engine::GameObject* go) {
    if (!engine::IsAlive(go)) return engine::Vector3::zero();
    auto it = transformStash_.find(StashKey(go));
    return it == transformStash_.end() ? engine::Vector3::zero() : it->second;
}

engine::Vector3 AnimUtil::GetStashScale(engine::GameObject* go) {
    if (!engine::IsAlive(go)) return engine::Vector3::zero();
    auto it = transformStash_.find(ScaleKey(go));
    return it == transformStash_.end() ? engine::Vector3::zero() : it->second;
}

// ---- Named effect objects

void AnimUtil::StashGo(std::string_view name, engine::GameObject* go, bool autoRecycle) {
    const std::string key = NamedKey(name);
    auto it = objectCache_.find(key);
    // Never send the very object being stored back to the pool.
    if (autoRecycle && it != objectCache_.end() && it->second.Get() != go) Recycle(it->second.Get());
    objectCache_[key] = go;
}

void AnimUtil::UnstashGo(std::string_view name, bool autoRecycle) {
    auto it = objectCache_.find(NamedKey(name));
    if (it == objectCache_.end()) return;
    if (autoRecycle) Recycle(it->second.Get());
    objectCache_.erase(it);
}

void AnimUtil::ParAnim(std::string_view name, engine::Vector3 pos) {
    engine::GameObject* go = InitGO(Concat(kEffectFolder, name));
    if (!go) return;
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale(engine::Vector3::one());
    StashGo(name, go, true);
}

void AnimUtil::ParAnim(engine::ParticleSystem* ps) {
    if (!engine::IsAlive(ps)) return;
    ps->Stop();
    ps->Play();
}

AnimUtil::Promise AnimUtil::ParAnim(std::string_view name, engine::Vector3 pos, float dur,
                                    std::optional<engine::Vector3> scale, std::optional<float> rotation,
                                    engine::Transform* root) {
    engine::GameObject* go = InitGO(Concat(kEffectFolder, name), root);
    if (!go) return ResolvedPromise();
    go->transform()->SetPosition(pos);
    if (rotation) go->transform()->SetEulerAngles({0.f, 0.f, *rotation});
    go->transform()->SetLocalScale(scale.value_or(engine::Vector3::one()));
    Promise promise;
    engine::Ref<engine::GameObject> ref = go;
    GameScheduler::Schedule(dur, [ref, promise]() {
        Recycle(ref.Get());
        promise.Resolve();
    });
    return promise;
}

// ---- Animator playback

AnimUtil::Promise AnimUtil::PlayAnim(engine::Animator* anim, std::string_view clipName, float offsetTs, int stateCnt) {
    if (!engine::IsAlive(anim)) {
        engine::Log::Warning(Concat(kNoTarget, kWhatPlayAnim));
        return ResolvedPromise();
    }
    if (clipName == kDefaultClipName) {
        anim->Play(0);
    } else {
        anim->Play(clipName);
    }
    engine::Behaviour* ctx = ContextOrWarn(kWhatPlayAnim);
    if (!ctx) return ResolvedPromise();
    Promise promise;
    ctx->StartCoroutine(PlayAnimRoutine(anim, offsetTs, stateCnt, promise));
    return promise;
}

engine::Routine AnimUtil::PlayAnimRoutine(engine::Ref<engine::Animator> anim, float offsetTs, int stateCnt,
                                          Promise promise) {
    co_await engine::WaitForEndOfFrame{};
    engine::Animator* animator = anim.Get();
    if (!animator) {
        promise.Resolve();
        co_return;
    }
    engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    int hash = info.fullPathHash;
    float length = info.length;
    const bool offsetCounts = std::fabs(offsetTs) > kEpsilon;
    if (offsetCounts && stateCnt < 1) stateCnt = 1;
    int played = 1;
    while (true) {
        float wait = length;
        if (offsetCounts && played >= stateCnt) wait = std::max(0.f, length + offsetTs);
        co_await engine::WaitForSeconds(wait);
        if (stateCnt >= 1 && played >= stateCnt) {
            promise.Resolve();
            co_return;
        }
        // Another state may have followed; the animation is over once one state holds for three reads.
        bool changed = false;
        for (int reads = 0; reads < 3 && !changed; ++reads) {
            animator = anim.Get();
            if (!animator) {
                promise.Resolve();
                co_return;
            }
            info = animator->GetCurrentAnimatorStateInfo(0);
            if (info.fullPathHash != hash) {
                played += 1;
                hash = info.fullPathHash;
                length = info.length;
                changed = true;
            } else {
                co_await engine::NextFrame{};
            }
        }
        if (!changed) {
            promise.Resolve();
            co_return;
        }
    }
}

// ---- Shake

void AnimUtil::Shake(std::string_view name, engine::Transform* rootTrans, float dur, std::string_view type) {
    if (!engine::IsAlive(rootTrans)) {
        engine::Log::Warning(Concat(kNoTarget, kWhatShake));
        return;
    }
    for (const auto& child : ChildrenOf(rootTrans)) {
        if (child) StashGoTrans(child->gameObject(), false, true);
    }
    StopShake(name, rootTrans, false);
    engine::Behaviour* ctx = ContextOrWarn(kWhatShake);
    if (!ctx) return;
    engine::RoutineHandle handle =
        ctx->StartCoroutine(ShakeRoutine(std::string(name), rootTrans, dur, std::string(type)));
    if (!name.empty()) runningRoutines_[std::string(name)] = handle;
}

void AnimUtil::StopShake(std::string_view name, engine::Transform* rootTrans, bool isRunEnd) {
    if (name.empty()) return;
    auto it = runningRoutines_.find(name);
    if (it == runningRoutines_.end()) return;
    if (!isRunEnd) engine::RoutineScheduler::Stop(it->second);
    runningRoutines_.erase(it);
    if (!engine::IsAlive(rootTrans)) return;
    for (const auto& child : ChildrenOf(rootTrans)) {
        if (child) UnstashGoTrans(child->gameObject(), false, -1.f);
    }
}

engine::Routine AnimUtil::ShakeRoutine(std::string name, engine::Ref<engine::Transform> rootTrans, float dur,
                                       std::string type) {
    const double start = engine::Time::time();
    while (true) {
        engine::Transform* root = rootTrans.Get();
        if (!root) co_return;
        for (const auto& ref : ChildrenOf(root)) {
            engine::Transform* child = ref.Get();
            if (!child) continue;
            if (type == kShakePosition) {
                const float r1 = ResUtil::Random(0.f, kShakeOffset * 2.f);
                const float r2 = ResUtil::Random(0.f, kShakeOffset * 2.f);
                child->SetLocalPosition(GetStashPosition(child->gameObject()) +
                                        engine::Vector3{r1 - kShakeOffset, r2 - kShakeOffset, 0.f});
            } else if (type == kShakeScale) {
                const float r1 = ResUtil::Random(0.f, kShakeScaleOffset * 2.f);
                const float r2 = ResUtil::Random(0.f, kShakeScaleOffset * 2.f);
                child->SetLocalScale(GetStashScale(child->gameObject()) +
                                     engine::Vector3{r1 - kShakeScaleOffset, r2 - kShakeScaleOffset, 0.f});
            }
        }
        if (dur > 0.f && engine::Time::time() - start >= dur) {
            StopShake(name, root, true);
            co_return;
        }
        for (int i = 0; i < kShakeFrames; ++i) co_await engine::NextFrame{};
    }
}

// ---- Lightning

engine::GameObject* AnimUtil::TakeBolt(engine::Vector3 from, engine::Vector3 to) {
    engine::GameObject* bolt = InitGO(kLightningPath);
    if (!bolt) return nullptr;
    auto* lightning = bolt->GetComponent<ChainLightning>();
    if (!lightning) {
        engine::Log::Warning(kNoBolt);
        Recycle(bolt);
        return nullptr;
    }
    lightning->SetFromPoint(from);
    lightning->SetToPoint(to);
    return bolt;
}

bool AnimUtil::BoltReached(const engine::Ref<engine::GameObject>& bolt) {
    engine::GameObject* go = bolt.Get();
    if (!go) return false;
    auto* lightning = go->GetComponent<ChainLightning>();
    return lightning && lightning->reached;
}

engine::Routine AnimUtil::BoltRoutine(engine::Vector3 from, engine::Vector3 to, float delay, BoltPromise promise) {
    if (delay > 0.f) co_await engine::WaitForSeconds(delay);
    engine::Ref<engine::GameObject> bolt = TakeBolt(from, to);
    while (true) {
        if (!bolt) {  // none could be made, or it went away meanwhile
            promise.Resolve(engine::Ref<engine::GameObject>{});
            co_return;
        }
        if (BoltReached(bolt)) {
            promise.Resolve(bolt);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

AnimUtil::Promise AnimUtil::Lightning(engine::Vector3 pointFrom, engine::Vector3 pointTo, float delay) {
    AuManager::PlaySound(kLightningSound, {}, 1.f);
    engine::Behaviour* ctx = ContextOrWarn(kWhatLightning);
    if (!ctx) return ResolvedPromise();
    Promise promise;
    BoltPromise bolt;
    bolt.Then([promise](const engine::Ref<engine::GameObject>& arrived) {
        Recycle(arrived.Get());
        promise.Resolve();
    });
    ctx->StartCoroutine(BoltRoutine(pointFrom, pointTo, delay, bolt));
    return promise;
}

AnimUtil::Promise AnimUtil::Lightning(engine::Vector3 pointFrom, const std::vector<engine::Vector3>& pointsTo,
                                      float maxDelay, float keepDelay) {
    AuManager::PlaySound(kLightningSound, {}, 1.f);
    engine::Behaviour* ctx = ContextOrWarn(kWhatLightning);
    if (!ctx) return ResolvedPromise();
    std::vector<BoltPromise> bolts;
    bolts.reserve(pointsTo.size());
    for (std::size_t i = 0; i < pointsTo.size(); ++i) {
        if (pointsTo[i] == pointFrom) {
            bolts.push_back(BoltPromise::Resolved(engine::Ref<engine::GameObject>{}));
            continue;
        }
        // The first two bolts start at once.
        const float delay = maxDelay > 0.f && i >= 2 ? ResUtil::Random(0.f, maxDelay) : 0.f;
        BoltPromise bolt;
        bolts.push_back(bolt);
        ctx->StartCoroutine(BoltRoutine(pointFrom, pointsTo[i], delay, bolt));
    }
    Promise promise;
    const float keep = std::max(keepDelay, kMinKeepDelay);
    BoltPromise::All(std::move(bolts))
        .Then([promise, keep](const std::vector<engine::Ref<engine::GameObject>>& arrived) {
            GameScheduler::Schedule(keep, [promise, arrived]() {
                for (const auto& bolt : arrived) Recycle(bolt.Get());
                promise.Resolve();
            });
        });
    return promise;
}

AnimUtil::Promise AnimUtil::Lightning(const std::vector<engine::Vector3>& points) {
    AuManager::PlaySound(kLightningSound, {}, 1.f);
    if (points.size() < 2) return ResolvedPromise();
    engine::Behaviour* ctx = ContextOrWarn(kWhatLightning);
    if (!ctx) return ResolvedPromise();
    Promise promise;
    ctx->StartCoroutine(ChainRoutine(points, promise));
    return promise;
}

engine::Routine AnimUtil::ChainRoutine(std::vector<engine::Vector3> points, Promise promise) {
    std::vector<engine::Ref<engine::GameObject>> bolts;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        engine::Ref<engine::GameObject> bolt = TakeBolt(points[i], points[i + 1]);
        if (!bolt) continue;
        bolts.push_back(bolt);
        while (bolt && !BoltReached(bolt)) co_await engine::NextFrame{};
    }
    for (const auto& bolt : bolts) Recycle(bolt.Get());
    promise.Resolve();
}

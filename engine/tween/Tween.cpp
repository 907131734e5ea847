/*
 * Passes calls on a handle to the core it shares with its copies. Each call first tests for an
 * empty handle, and the settings return the handle itself so that they can be chained. Settings
 * write the core's fields directly, while controls call the core, which decides whether they
 * apply. Sequence adds the building calls, which reach the same core as a SequenceCore.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Timing settings (delay, loops, relative, speed-based) are fixed once a tween has started or been
// nested; the others may change while it runs.

template <class Self>
Self& TweenApi<Self>::SetDelay(float seconds) {
    // A negative delay becomes 0.
    if (core_ && core_->IsEditable()) core_->delay = std::max(0.f, seconds);
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetLoops(int loops, LoopType type) {
    if (core_ && core_->IsEditable()) {
        // Any negative count becomes -1 (endless) and 0 becomes 1, so -3 gives -1 and 4 stays 4.
        // The core relies on this: it takes a count above zero as finite and everything else as
        // endless.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetEase(Ease ease) {
    return SetEase(ease, EaseManager::kDefaultOvershoot, 0.f);
}

template <class Self>
Self& TweenApi<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core_ && core_->IsAlive()) {
        // The custom ease without a curve would leave nothing to evaluate, so it falls back to
        // Linear. A curve set earlier is kept when another ease is chosen, so the custom ease can
        // be selected again later.
        core_->ease = ease == Ease::INTERNAL_Custom && !core_->customEase ? Ease::Linear : ease;
        core_->overshootOrAmplitude = overshootOrAmplitude;
        core_->period = period;
    }
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetEase(EaseCurve curve) {
    // An empty curve is ignored and the present ease stays.
    if (core_ && core_->IsAlive() && curve) {
        core_->customEase = std::move(curve);
        core_->ease = Ease::INTERNAL_Custom;
    }
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetUpdate(bool unscaledTime) {
    // Read by TweenManager::Update each frame, so a change counts from the next step.
    if (core_) core_->unscaledTime = unscaledTime;
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetRelative(bool relative) {
    if (core_ && core_->IsEditable()) core_->relative = relative;
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetSpeedBased(bool speedBased) {
    if (core_ && core_->IsEditable()) core_->speedBased = speedBased;
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetTarget(Object* target) {
    // Null leaves the tween without a target.
    if (core_) core_->SetTarget(target);
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetAutoKill(bool autoKill) {
    // Read at the moment the tween reaches its end. One that is already complete is not stepped,
    // so setting true then kills it only after a restart has run to the end again.
    if (core_) core_->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenApi<Self>::OnStart(TweenCallback callback) {
    // There is one callback for each event; setting another replaces it. A callback may do so
    // while it is running, see TweenCore::Fire.
    if (core_) core_->onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenApi<Self>::OnUpdate(TweenCallback callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenApi<Self>::OnStepComplete(TweenCallback callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenApi<Self>::OnComplete(TweenCallback callback) {
    if (core_) core_->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenApi<Self>::OnKill(TweenCallback callback) {
    if (core_) core_->onKill = std::move(callback);
    return self();
}

template <class Self>
void TweenApi<Self>::Pause() {
    if (core_) core_->Pause();
}

template <class Self>
void TweenApi<Self>::Play() {
    if (core_) core_->Play();
}

template <class Self>
void TweenApi<Self>::TogglePause() {
    if (!core_) return;
    // A complete tween is not playing, so it takes the Play branch and still stays at its end;
    // only Restart moves it again.
    if (core_->IsPlaying()) {
        core_->Pause();
    } else {
        core_->Play();
    }
}

template <class Self>
void TweenApi<Self>::Restart(bool includeDelay) {
    if (core_) core_->Restart(includeDelay);
}

template <class Self>
void TweenApi<Self>::Complete() {
    if (core_) core_->Complete();
}

template <class Self>
void TweenApi<Self>::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

template <class Self>
bool TweenApi<Self>::IsActive() const {
    return core_ && core_->IsAlive();
}

template <class Self>
bool TweenApi<Self>::IsPlaying() const {
    return core_ && core_->IsPlaying();
}

template <class Self>
bool TweenApi<Self>::IsComplete() const {
    return core_ && core_->IsComplete();
}

template <class Self>
int TweenApi<Self>::CompletedLoops() const {
    return core_ ? core_->CompletedLoops() : 0;
}

template <class Self>
float TweenApi<Self>::Elapsed(bool includeLoops) const {
    if (!core_) return 0.f;
    // With loops of 2 seconds and 5 seconds played, this is 5 with loops included and 1 without.
    return static_cast<float>(includeLoops ? core_->FullPosition() : core_->LoopPosition());
}

template <class Self>
float TweenApi<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0.f;
    return static_cast<float>(includeLoops ? core_->TotalDuration() : core_->LoopDuration());
}

template <class Self>
WaitUntil TweenApi<Self>::WaitForCompletion() const {
    // The condition holds its own share of the core, so it may outlive this handle. An empty
    // handle resumes at once, and the test for life lets go of a tween killed before its end.
    return WaitUntil([core = core_] { return !core || !core->IsAlive() || core->IsComplete(); });
}

// The member bodies are in this source file, so they must be instantiated here for both handle
// types. Another Self would compile against the header but fail to link.
template class TweenApi<Tween>;
template class TweenApi<Sequence>;

// ---- Sequence ----

namespace {
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore*>(core.get());  // a Sequence handle is only made from one
}
}  // namespace

// Defined here because turning the pointer into one to TweenCore needs the full SequenceCore type,
// which the header only declares.
Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenApi(std::move(core)) {}

Sequence& Sequence::Append(const Tween& tween) {
    // The result is dropped: a refused tween leaves a warning and the chain goes on. A Sequence
    // can be passed too, through its conversion to Tween.
    if (core_) AsSequence(core_)->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (core_) AsSequence(core_)->Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) AsSequence(core_)->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    // The float position widens to double, the type used for the timeline.
    if (core_) AsSequence(core_)->Insert(atPosition, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) AsSequence(core_)->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) AsSequence(core_)->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    // The callback is moved through, so what it captured is not copied again.
    if (core_) AsSequence(core_)->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
    if (core_) AsSequence(core_)->PrependCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (core_) AsSequence(core_)->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine

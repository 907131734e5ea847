/*
 * Tracks one playing clip as an index into clips, where -1 means stopped. Update moves the time on
 * and lets the clip's Walk report the events and ends between the old and the new time. Starting
 * and stopping both raise serial_, which is how Update notices that a callback changed playback
 * while the walk was running.
 */
#include "engine/world/Animation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animation)

int Animation::IndexOf(std::string_view clipName) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == clipName) return static_cast<int>(i);
    }
    return -1;
}

const AnimationClip* Animation::GetClip(std::string_view clipName) const {
    int i = IndexOf(clipName);
    return i < 0 ? nullptr : &clips[static_cast<std::size_t>(i)];
}

bool Animation::Play() {
    if (clip.empty()) return clips.empty() ? false : Play(clips.front().name);
    return Play(clip);
}

bool Animation::Play(std::string_view clipName) {
    int i = IndexOf(clipName);
    if (i < 0) return false;
    playing_ = i;
    time_ = 0.f;
    // Makes the first Update also take events placed exactly at time 0, which the walk would
    // otherwise count as already passed.
    justStarted_ = true;
    ++serial_;
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0.f;
    ++serial_;
}

void Animation::Stop(std::string_view clipName) {
    if (IsPlaying(clipName)) Stop();
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ >= 0 && clips[static_cast<std::size_t>(playing_)].name == clipName;
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Update() {
    if (playing_ < 0 || playing_ >= static_cast<int>(clips.size())) return;
    // Callbacks may stop or restart playback (checked below) but must not edit the clip list.
    const AnimationClip& current = clips[static_cast<std::size_t>(playing_)];
    float from = time_;
    time_ += Time::deltaTime();
    bool includeStart = justStarted_;
    justStarted_ = false;
    const std::uint64_t serial = serial_;
    Ref<Animation> self(this);
    auto live = [&] { return self && !IsDestroyed() && serial_ == serial; };
    bool ended = false;
    current.Walk(
        from, time_, includeStart,
        [&](const AnimationEvent& e) {
            if (!live()) return;
            animationEvent.Invoke(e);
            // Checked again because a listener of animationEvent may have stopped playback or
            // destroyed this component.
            if (live()) SendAnimationEvent(gameObject(), e);
        },
        [&] {
            ended = true;
            if (live()) clipEnded.Invoke(current.name);
        });
    // With length 1, a step from 0.9 to 1.1 sets ended and stops here. If a clipEnded listener
    // restarted the clip, serial_ differs and the new run is left alone.
    if (live() && ended && !current.loop) Stop();
}

}  // namespace engine

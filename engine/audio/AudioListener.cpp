/*
 * Keeps the volume and pause settings shared by all sources in one static state, and hooks their
 * return to the defaults into the engine's reset.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {
namespace {

struct ListenerState {
    float volume = 1.f;
    bool pause = false;
    bool resetHooked = false;
};

ListenerState& S() {
    static ListenerState s;
    return s;
}

void HookReset() {
    auto& s = S();
    // Only the setters call this: until one has run, the values are still the defaults.
    if (s.resetHooked) return;
    s.resetHooked = true;
    Engine::AddResetHook([] {
        S().volume = 1.f;
        S().pause = false;
    });
}

}  // namespace

ENGINE_REGISTER_COMPONENT(AudioListener)

float AudioListener::volume() { return S().volume; }

void AudioListener::SetVolume(float value) {
    HookReset();
    S().volume = math::Clamp01(value);
}

bool AudioListener::pause() { return S().pause; }

void AudioListener::SetPause(bool value) {
    HookReset();
    S().pause = value;
}

}  // namespace engine

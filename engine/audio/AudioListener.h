#pragma once
// The ear of the scene. Its static settings apply to every source: volume (0..1, default 1)
// scales all sounds, pause (default off) holds all playback. Both return to defaults on
// Engine::Reset.
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace engine {

class AudioListener : public Behaviour {
    ENGINE_COMPONENT(AudioListener, Behaviour)
public:
    ENGINE_FIELDS()

    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float value);
    static bool pause();
    static void SetPause(bool value);
};

}  // namespace engine

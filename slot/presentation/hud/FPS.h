#pragma once
// Frame-rate readout: the real frame time smoothed over frames, shown as frames per second and
// milliseconds.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Text;
}

class FPS : public engine::Behaviour {
    ENGINE_COMPONENT(FPS, engine::Behaviour)
public:
    // Share of the new frame time in the smoothed value.
    static constexpr float kSmoothing = 0.1f;

    engine::Ref<engine::Text> fpsText;

    ENGINE_FIELDS(fpsText)

    void Update() override;

    float SmoothedFrameTime() const { return deltaTime_; }
    // The readout for a smoothed frame time in seconds ("0 fps" while it is not positive).
    static std::string Format(float smoothedSeconds);

private:
    float deltaTime_ = 0.f;
};

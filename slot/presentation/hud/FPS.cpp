#include "slot/presentation/hud/FPS.h"

#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(FPS)

namespace {
constexpr const char* kFormat = "%.0f fps (%.1f ms)";
}

void FPS::Update() {
    deltaTime_ += (engine::Time::unscaledDeltaTime() - deltaTime_) * kSmoothing;
    if (engine::Text* text = fpsText.Get()) text->SetText(Format(deltaTime_));
}

std::string FPS::Format(float smoothedSeconds) {
    // A frame of no time (the very first ones) would read as infinite frames per second.
    const float fps = smoothedSeconds > 0.f ? 1.f / smoothedSeconds : 0.f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, kFormat, static_cast<double>(fps),
                  static_cast<double>(smoothedSeconds * 1000.f));
    return buffer;
}

#pragma once
// Frame time as the frame loop sets it. Seconds throughout.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }                  // scaled seconds of this frame
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }  // real seconds of this frame
    static double time() { return time_; }                           // scaled seconds since start
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }  // default 1
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static std::int64_t frameCount() { return frameCount_; }
    // Wanted frames per second (default 60); the executable paces its loop by it.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    friend class Engine;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::int64_t frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine

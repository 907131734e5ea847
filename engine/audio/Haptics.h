#pragma once
// Device vibration. Calls go to the current back end while the device supports haptics (default
// true); the default back end does nothing, the recording one keeps a journal for tests. Durations
// are milliseconds; a duration of 0 or less does nothing.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    // The platform's standard short buzz (no duration).
    virtual void DefaultVibrate() = 0;
    virtual void Impact(HapticImpact strength) = 0;
};

struct HapticEvent {
    enum class Kind { Initialize, Release, Vibrate, DefaultVibrate, Impact };
    Kind kind = Kind::Vibrate;
    int milliseconds = 0;                       // Vibrate
    HapticImpact impact = HapticImpact::Light;  // Impact
    double time = 0.0;                          // Time::time() when it happened
};

class RecordingHapticsBackend : public HapticsBackend {
public:
    std::vector<HapticEvent> events;

    void Initialize() override;
    void Release() override;
    void Vibrate(int milliseconds) override;
    void DefaultVibrate() override;
    void Impact(HapticImpact strength) override;

    std::size_t Count(HapticEvent::Kind kind) const;

private:
    void Record(HapticEvent event);
};

class Haptics {
public:
    static void Initialize();
    static void Release();
    static void Vibrate(int milliseconds);
    static void DefaultVibrate();
    static void ImpactLight() { Impact(HapticImpact::Light); }
    static void ImpactMedium() { Impact(HapticImpact::Medium); }
    static void ImpactHeavy() { Impact(HapticImpact::Heavy); }
    static void Impact(HapticImpact strength);

    static bool supported();
    static void SetSupported(bool value);
    // Null restores the silent back end. Back end and support flag reset on Engine::Reset.
    static void SetBackend(std::shared_ptr<HapticsBackend> backend);
};

}  // namespace engine

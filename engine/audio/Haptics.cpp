/*
 * Routes vibration calls from the static Haptics functions to one process-wide back end. Each call
 * asks Target for the receiver and ends quietly when support is off. SetBackend and SetSupported
 * change the shared state behind S, and both first register a reset hook that puts the defaults
 * back. The recording back end turns each call into a time-stamped entry that Count can tally.
 */
#include "engine/audio/Haptics.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {
namespace {

class SilentHapticsBackend final : public HapticsBackend {
public:
    void Initialize() override {}
    void Release() override {}
    void Vibrate(int) override {}
    void DefaultVibrate() override {}
    void Impact(HapticImpact) override {}
};

struct HapticsState {
    std::shared_ptr<HapticsBackend> silent = std::make_shared<SilentHapticsBackend>();
    std::shared_ptr<HapticsBackend> current = silent;
    bool supported = true;
    bool resetHooked = false;
};

HapticsState& S() {
    static HapticsState s;
    return s;
}

void HookReset() {
    auto& s = S();
    if (s.resetHooked) return;
    // Not cleared by the hook itself, so repeated setter calls register one hook only.
    s.resetHooked = true;
    Engine::AddResetHook([] {
        S().current = S().silent;
        S().supported = true;
    });
}

// Non-owning: S().current keeps the object alive and is not null, since SetBackend swaps null for
// the silent one. A null result therefore means that support is off.
HapticsBackend* Target() { return S().supported ? S().current.get() : nullptr; }

}  // namespace

void RecordingHapticsBackend::Record(HapticEvent event) {
    event.time = Time::time();
    events.push_back(event);
}

void RecordingHapticsBackend::Initialize() { Record({HapticEvent::Kind::Initialize}); }
void RecordingHapticsBackend::Release() { Record({HapticEvent::Kind::Release}); }
void RecordingHapticsBackend::Vibrate(int milliseconds) { Record({HapticEvent::Kind::Vibrate, milliseconds}); }
void RecordingHapticsBackend::DefaultVibrate() { Record({HapticEvent::Kind::DefaultVibrate}); }
void RecordingHapticsBackend::Impact(HapticImpact strength) { Record({HapticEvent::Kind::Impact, 0, strength}); }

std::size_t RecordingHapticsBackend::Count(HapticEvent::Kind kind) const {
    std::size_t n = 0;
    for (const auto& e : events) n += e.kind == kind ? 1 : 0;
    return n;
}

void Haptics::Initialize() {
    if (auto* b = Target()) b->Initialize();
}

void Haptics::Release() {
    if (auto* b = Target()) b->Release();
}

void Haptics::Vibrate(int milliseconds) {
    // Filtered before the back end, so a recording one logs nothing for Vibrate(0).
    if (milliseconds <= 0) return;
    if (auto* b = Target()) b->Vibrate(milliseconds);
}

void Haptics::DefaultVibrate() {
    if (auto* b = Target()) b->DefaultVibrate();
}

void Haptics::Impact(HapticImpact strength) {
    if (auto* b = Target()) b->Impact(strength);
}

bool Haptics::supported() { return S().supported; }

void Haptics::SetSupported(bool value) {
    HookReset();
    S().supported = value;
}

void Haptics::SetBackend(std::shared_ptr<HapticsBackend> backend) {
    HookReset();
    S().current = backend ? std::move(backend) : S().silent;
}

}  // namespace engine

#pragma once
// A named countdown counting in tenths of a second. It shows its remaining whole seconds on an
// optional text label and the remaining share of its period on an optional image fill, calls back
// at every whole second and at the end, and can stash a second period. CountdownManager ticks it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Countdown {
public:
    using Callback = std::function<void(Countdown&)>;
    static constexpr std::string_view kOfflineFinishWarning =
        "Countdown: the finish of an offline countdown cannot be replaced: ";
    // Acc's offset that leaves a random moment below a second.
    static constexpr int kAccToFinish = 9999;

    // Shows the full period; the countdown is not counting.
    Countdown(std::string name, float periodSeconds, engine::Text* txt = nullptr, engine::Image* fillObj = nullptr,
              Callback onFinish = nullptr, Callback onUpdate = nullptr);

    // A period in seconds as tenths: truncated, and 1 when below 2.
    static std::int32_t TenthsOf(float seconds);

    void init(float pCD);
    // Counts the period (pCD > 0 sets a new one), or, with instantFinishWithDelay > 0, only that
    // many seconds. A countdown already counting is left alone by Start(-1, -1).
    void Start(float pCD = -1.f, float instantFinishWithDelay = -1.f);
    void StartOne(float pCD) { Start(-1.f, pCD); }
    void Restart();
    // Idle, showing the full period; an offline countdown stamps its next start.
    void Stop();
    void Reset();
    void Pause();
    void Resume();
    bool IsRunning() const;
    // Seconds counted of the period.
    float GetElapse() const { return static_cast<float>(total - remaining) / 10.f; }
    // Takes offset seconds off (kAccToFinish: all but 0.5 to 0.9 s); finishes at once when none is left.
    void Acc(int offset);
    void AccToFinish() { Acc(kAccToFinish); }
    // remain is the time already elapsed of the period, in seconds.
    void SetRemain(float remain);
    void SetTxt(engine::Text* pTxt);
    void SetShortest(bool p);
    void SetFillAsc(bool p) { fillAsc = p; }
    void SetDelayFinish(bool p) { delayFinish = p; }
    void SetFinish(Callback pOnFinish);
    // Counts a second period pCD instead, keeping the time elapsed; Unstash goes back to the first.
    void Stash(float pCD);
    void Unstash();
    // One tick of 0.1 s (dt is not used).
    void Update(float dt = 0.1f);

    std::string name;
    std::int32_t total = 1;
    std::int32_t stash = -1;
    std::int32_t remaining = 0;
    std::int32_t subTick = 0;
    bool shortest = false;
    bool offline = false;
    bool running = true;
    bool pendingFinish = false;
    bool savedRunning = false;
    bool stampOnStart = false;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Image> fillObj;
    Callback onFinish;
    Callback onUpdate;
    bool fillAsc = false;
    bool delayFinish = false;

private:
    friend class CountdownManager;
    // a in tenths; -1 means remaining.
    void ShowValue(std::int32_t a);
    void ShowFill(std::int32_t a);
};

#pragma once
// The registry of named countdowns, ticked ten times per second of scaled game time from the
// shell's per-frame update. Offline-aware countdowns keep counting periods while the game is
// closed, through a time stamp in PlayerData's offline list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/time/Countdown.h"

class CountdownManager {
public:
    using OfflineFinish = std::function<void(Countdown& countdown, std::int32_t periods, bool offline)>;
    static constexpr std::string_view kTakenPrefix = "CountdownManager: a countdown named ";
    static constexpr std::string_view kTakenSuffix = " exists already";
    static constexpr float kTickSeconds = 0.1f;
    // Idle time beyond this is dropped rather than stored up.
    static constexpr float kIdleDropSeconds = 0.2f;

    // Registers a countdown that is not counting; nothing (with a warning) when the name is taken.
    static Countdown* Add(std::string_view pName, float pCD, engine::Text* pTxt, engine::Image* pFillObj,
                          Countdown::Callback onFinish = nullptr, Countdown::Callback onUpdate = nullptr);
    static Countdown* Add(std::string_view pName, float pCD, engine::Text* pTxt = nullptr,
                          Countdown::Callback onFinish = nullptr, Countdown::Callback onUpdate = nullptr) {
        return Add(pName, pCD, pTxt, nullptr, std::move(onFinish), std::move(onUpdate));
    }
    // A registered name keeps its label and update callback and takes the period and finish.
    static Countdown* AddOrReplace(std::string_view pName, float pCD, engine::Text* pTxt = nullptr,
                                   Countdown::Callback onFinish = nullptr, Countdown::Callback onUpdate = nullptr);
    static Countdown* Get(std::string_view pName);
    static Countdown* Start(std::string_view pName);
    // Once per frame.
    static void Update();
    // An offline-aware countdown: periods that passed since the stored stamp (at most maxOffline
    // seconds back when maxOffline > 0) are reported through onFinish(countdown, periods, true),
    // and the countdown goes on with the rest of the current period. A stamp in the future (the
    // clock was set back) counts as no time passed. Each period counted later reports
    // onFinish(countdown, 1, false). Nothing (with a warning) when the name is taken.
    static Countdown* AddOffline(std::string_view pName, float pCD, std::int64_t maxOffline, engine::Text* pTxt,
                                 OfflineFinish onFinish);

    // Tests: forgets every countdown and the accumulated time.
    static void Reset();

private:
    struct Registry {
        std::vector<std::unique_ptr<Countdown>> ordered;
        std::unordered_map<std::string, Countdown*> byName;
    };
    static Registry& countdowns();
    static inline float accumulator = 0.f;
};

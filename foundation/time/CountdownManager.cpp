#include "foundation/time/CountdownManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/GameTime.h"

CountdownManager::Registry& CountdownManager::countdowns() {
    static Registry registry;
    return registry;
}

Countdown* CountdownManager::Add(std::string_view pName, float pCD, engine::Text* pTxt, engine::Image* pFillObj,
                                 Countdown::Callback onFinish, Countdown::Callback onUpdate) {
    Registry& registry = countdowns();
    std::string key(pName);
    if (registry.byName.contains(key)) {
        engine::Log::Warning(std::string(kTakenPrefix) + key + std::string(kTakenSuffix));
        return nullptr;
    }
    registry.ordered.push_back(
        std::make_unique<Countdown>(key, pCD, pTxt, pFillObj, std::move(onFinish), std::move(onUpdate)));
    Countdown* countdown = registry.ordered.back().get();
    registry.byName.emplace(std::move(key), countdown);
    return countdown;
}

Countdown* CountdownManager::AddOrReplace(std::string_view pName, float pCD, engine::Text* pTxt,
                                          Countdown::Callback onFinish, Countdown::Callback onUpdate) {
    Countdown* countdown = Get(pName);
    if (!countdown) return Add(pName, pCD, pTxt, std::move(onFinish), std::move(onUpdate));
    countdown->init(pCD);
    countdown->SetFinish(std::move(onFinish));
    return countdown;
}

Countdown* CountdownManager::Get(std::string_view pName) {
    auto found = countdowns().byName.find(std::string(pName));
    return found == countdowns().byName.end() ? nullptr : found->second;
}

Countdown* CountdownManager::Start(std::string_view pName) {
    Countdown* countdown = Get(pName);
    if (countdown) countdown->Start(-1.f, -1.f);
    return countdown;
}

void CountdownManager::Update() {
    accumulator += engine::Time::deltaTime();
    auto& ordered = countdowns().ordered;
    while (accumulator > kTickSeconds) {
        accumulator -= kTickSeconds;
        bool ticked = false;
        // By index: callbacks may start or stop countdowns while we walk.
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            Countdown& countdown = *ordered[i];
            if (countdown.running && (countdown.remaining > 0 || countdown.pendingFinish)) {
                countdown.Update(kTickSeconds);
                ticked = true;
            }
        }
        if (!ticked && accumulator > kIdleDropSeconds) {
            accumulator = 0.f;
            break;
        }
    }
}

Countdown* CountdownManager::AddOffline(std::string_view pName, float pCD, std::int64_t maxOffline, engine::Text* pTxt,
                                        OfflineFinish onFinish) {
    Countdown* countdown = Add(pName, pCD, pTxt);
    if (!countdown) return nullptr;
    const std::string name(pName);
    countdown->onFinish = [onFinish, name](Countdown& self) {
        if (onFinish) onFinish(self, 1, false);
        PlayerData::I().SetOfflineList(name, GameTime::GetRealDateTimeStamp());
    };
    countdown->offline = true;
    countdown->stampOnStart = true;

    std::int64_t now = GameTime::GetRealDateTimeStamp();
    std::int64_t last = PlayerData::I().GetOfflineList(name, std::int64_t{0});
    if (last > 0) {
        // A stamp ahead of now (the clock was set back) counts nothing and moves to now, or no
        // period would be earned until real time caught up with it.
        const bool stampAhead = last > now;
        if (maxOffline > 0) last = std::max(last, now - maxOffline);
        const std::int64_t diff = std::max<std::int64_t>(0, now - last);
        const auto period = static_cast<std::int64_t>(pCD);
        const std::int64_t periods = period > 0 ? diff / period : 0;
        const std::int64_t rest = period > 0 ? diff % period : diff;
        if (rest > 0) {
            countdown->remaining = static_cast<std::int32_t>(std::max<std::int64_t>(1, countdown->total - rest * 10));
            countdown->ShowValue(countdown->remaining);
        }
        if (onFinish) onFinish(*countdown, static_cast<std::int32_t>(std::min<std::int64_t>(periods, INT32_MAX)), true);
        if (periods < 1 && !stampAhead) return countdown;
        now -= rest;
    }
    PlayerData::I().SetOfflineList(name, now);
    return countdown;
}

void CountdownManager::Reset() {
    countdowns().ordered.clear();
    countdowns().byName.clear();
    accumulator = 0.f;
}

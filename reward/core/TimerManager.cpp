#include "reward/core/TimerManager.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

TimerManager& TimerManager::Instance() {
    static TimerManager instance;
    return instance;
}

TimerManager::TimerManager() {
    engine::Engine::AddResetHook([this] { Clear(); });
}

void TimerManager::Clear() {
    std::lock_guard lock(deltaTickDicLocker);
    deltaTickDic.clear();
    deltaTime = 0.f;
    timerid = 0;
}

int TimerManager::CallActionDelta(std::function<void()> func, float interval, int count, float start) {
    if (interval < 0.f || count < 0) {
        engine::Log::Error(std::string(kRejectLog) + std::to_string(interval) + std::string(kValueSeparator) +
                           std::to_string(count));
        return 0;
    }
    if (start == 0.f) start = interval;
    const int id = ++timerid;
    Tick tick{id, start + deltaTime, count, interval, std::move(func), false, false};
    std::lock_guard lock(deltaTickDicLocker);
    deltaTickDic.emplace(id, std::move(tick));
    return id;
}

void TimerManager::DoUpdate() {
    const float now = static_cast<float>(engine::Time::time());
    deltaTime = now;
    if (deltaTickDic.empty()) return;
    dellistInUpdate.clear();
    templistInUpdate.clear();
    for (const auto& [id, tick] : deltaTickDic) templistInUpdate.push_back(id);
    for (int id : templistInUpdate) {
        auto found = deltaTickDic.find(id);
        if (found == deltaTickDic.end() || found->second.pause || found->second.start > now) continue;
        // The callback may add or delete timers: keep the action alive and look the entry up again.
        const std::function<void()> action = found->second.cbfunc;
        try {
            if (action) action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(kThrowLog) + e.what());
        } catch (...) {
            engine::Log::Error(std::string(kThrowLog) + std::string(kUnknownException));
        }
        found = deltaTickDic.find(id);
        if (found == deltaTickDic.end()) continue;  // it deleted itself
        Tick& tick = found->second;
        const int before = tick.count--;
        tick.start = now + tick.interval;
        if (before == 1) dellistInUpdate.push_back(id);
    }
    for (int id : dellistInUpdate) {
        std::lock_guard lock(deltaTickDicLocker);
        deltaTickDic.erase(id);
    }
}

void TimerManager::DeleteTimer(int tid) {
    std::lock_guard lock(deltaTickDicLocker);
    deltaTickDic.erase(tid);
}

bool TimerManager::ContainTimer(int tid) const { return deltaTickDic.count(tid) != 0; }

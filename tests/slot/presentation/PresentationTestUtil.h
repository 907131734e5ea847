#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "foundation/data/LevelConfig.h"

namespace presentationtest {

// 2024-06-15 13:05:09 UTC in ms.
inline constexpr std::int64_t kJun15Utc = 1718456709000;

// An empty world at frame zero, an in-memory preference store, normal play and a fake wall clock
// (UTC, not following frames) for every test.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Prefs::UseInMemory();
        LevelConfig::Reset();
        clock = std::make_shared<engine::FakeClock>(kJun15Utc, 0);
        clock->SetFollowFrames(false);
        previousClock = engine::Clock::Set(clock);
    }
    void TearDown() override {
        LevelConfig::Reset();
        engine::Engine::Reset();
        engine::Clock::Set(previousClock);
    }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(dt);
    }
    static engine::GameObject* Make(const char* name) { return engine::GameObject::Create(name); }

    std::shared_ptr<engine::FakeClock> clock;
    std::shared_ptr<engine::Clock> previousClock;
};

// Collects what callbacks saw, in order.
struct Journal {
    std::vector<std::string> lines;
    auto Note(std::string what) {
        return [this, what] { lines.push_back(what); };
    }
};

}  // namespace presentationtest

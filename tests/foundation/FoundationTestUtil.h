#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "foundation/time/GameTime.h"

namespace foundationtest {

// 2021-03-06 00:00:00 UTC in ms.
inline constexpr std::int64_t kMar6Utc = 1614988800000;

// An empty world, an in-memory preference store, an unsynced game clock and a fake wall clock
// (UTC, not following frames) for every test.
class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Prefs::UseInMemory();
        engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        clock = std::make_shared<engine::FakeClock>(kMar6Utc, 0);
        clock->SetFollowFrames(false);
        previousClock = engine::Clock::Set(clock);
        GameTime::Reset();
    }
    void TearDown() override {
        GameTime::Reset();
        engine::Engine::Reset();
        engine::Clock::Set(previousClock);
    }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(dt);
    }

    std::shared_ptr<engine::FakeClock> clock;
    std::shared_ptr<engine::Clock> previousClock;
};

// A temporary asset root holding files the test writes; the shipped root comes back afterwards.
class TempAssets {
public:
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("foundation-assets-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_);
    }
    ~TempAssets() {
        engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes root/relativeFile (with its extension) and forgets cached assets.
    void Write(std::string_view relativeFile, std::string_view text) {
        const auto path = root_ / relativeFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        engine::Resources::SetRoot(root_);
    }

private:
    std::filesystem::path root_;
};

}  // namespace foundationtest

#include "app/GameMain.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace {

constexpr std::string_view kFramesFlag = "--frames";
constexpr std::string_view kDataDirFlag = "--data-dir";
constexpr std::string_view kAssetsFlag = "--assets";
constexpr std::string_view kSceneFlag = "--scene";
constexpr std::string_view kHelpFlag = "--help";
constexpr const char* kFirstScene = "Boot";
constexpr const char* kUsage = "usage: slotgame [--frames N] [--data-dir DIR] [--assets DIR] [--scene NAME]\n";
constexpr const char* kSceneFailed = "The first scene could not be loaded: ";
constexpr const char* kStarted = "Game started with scene ";
constexpr int kExitOk = 0;
constexpr int kExitNoScene = 1;
constexpr int kExitUsage = 2;
constexpr float kFrameSeconds = 1.f / 60.f;

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

struct Options {
    long frames = -1;  // -1: run in real time until asked to stop
    std::string dataDir;
    std::string assetDir;
    std::string scene = kFirstScene;
};

bool ParseFrames(std::string_view text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::string copy(text);
    long value = std::strtol(copy.c_str(), &end, 10);
    if (*end != '\0' || value < 0) return false;
    out = value;
    return true;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == kHelpFlag) return false;
        if (i + 1 >= argc) return false;
        std::string_view value = argv[++i];
        if (arg == kFramesFlag) {
            if (!ParseFrames(value, options.frames)) return false;
        } else if (arg == kDataDirFlag) {
            options.dataDir = value;
        } else if (arg == kAssetsFlag) {
            options.assetDir = value;
        } else if (arg == kSceneFlag) {
            options.scene = value;
        } else {
            return false;
        }
    }
    return true;
}

void RunRealTime() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!stopRequested && !engine::Engine::QuitRequested()) {
        int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
        auto frame = std::chrono::duration<double>(1.0 / fps);
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Engine::Tick(dt);
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
}

}  // namespace

int GameMain(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    if (!options.dataDir.empty()) engine::Files::SetDataFolderOverride(options.dataDir);
    if (!options.assetDir.empty()) {
        engine::Resources::SetRoot(options.assetDir);
    } else if (!std::getenv(engine::Resources::kAssetDirEnv)) {
        engine::Resources::SetRoot(SLOT_ASSET_DIR);
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::SceneLoader::Register();
    if (!engine::SceneManager::LoadScene(options.scene)) {
        engine::Log::Error(std::string(kSceneFailed) + options.scene);
        return kExitNoScene;
    }
    engine::Log::Info(std::string(kStarted) + options.scene);

    if (options.frames >= 0) {
        for (long i = 0; i < options.frames && !stopRequested && !engine::Engine::QuitRequested(); ++i) {
            engine::Engine::Tick(kFrameSeconds);
        }
    } else {
        RunRealTime();
    }
    if (!engine::Engine::QuitRequested()) engine::Engine::Quit();
    engine::Engine::Reset();
    return kExitOk;
}

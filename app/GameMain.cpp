#include "app/GameMain.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <iostream>

#include "app/DesktopHost.h"
#include "app/SpinRunner.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/system/DesktopIdentity.h"
#include "foundation/data/PlayerData.h"
#include "foundation/panels/PanelManager.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/LocalHost.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKConfig.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "shell/ShellServices.h"
#include "shell/sdk/SDKAdapter.h"
#include "shell/ViewManager.h"
#include "shell/panels/PanelGame.h"
#include "shell/panels/PanelLoad.h"
#include "slot/core/SlotController.h"

namespace {

constexpr std::string_view kFramesFlag = "--frames";
constexpr std::string_view kDataDirFlag = "--data-dir";
constexpr std::string_view kAssetsFlag = "--assets";
constexpr std::string_view kSceneFlag = "--scene";
constexpr std::string_view kSpinsFlag = "--spins";
constexpr std::string_view kSeedFlag = "--seed";
constexpr std::string_view kBridgeFlag = "--bridge";
constexpr std::string_view kServerFlag = "--server";
constexpr std::string_view kAndroidBridge = "android";
constexpr std::string_view kDesktopBridge = "desktop";
constexpr std::string_view kHelpFlag = "--help";
constexpr std::string_view kWindowFlag = "--window";
constexpr std::string_view kHeadlessFlag = "--headless";
constexpr std::string_view kScreenshotFlag = "--screenshot";
constexpr const char* kFirstScene = "Boot";
constexpr const char* kUsage =
    "usage: slotgame [--window | --headless] [--frames N] [--screenshot FILE] [--data-dir DIR] [--assets DIR]\n"
    "                [--scene NAME] [--bridge android|desktop] [--server URL]\n"
    "       slotgame --spins N [--seed S] [--data-dir DIR] [--assets DIR] [--scene NAME] [--bridge android|desktop]\n"
    "                [--server URL]\n";
// After a spin run: the player's coins and the reward layer's cash balance.
constexpr const char* kBalancesLine = "balances coins ";
constexpr const char* kBalancesCash = " cash ";
constexpr const char* kCashFormat = "%.2f";
// At most three seconds of frames for the cash score after a run.
constexpr int kScoreWaitFrames = 600;
constexpr int kScoreWaitSleepMs = 5;
constexpr std::string_view kHelpWanted = "help";
constexpr const char* kUnknownOption = "unknown option ";
constexpr const char* kNeedsValue = " needs a value";
constexpr const char* kNeedsZeroOrMore = " needs a whole number of 0 or more";
constexpr const char* kNeedsOneOrMore = " needs a whole number of 1 or more";
constexpr const char* kNeedsSeed = " needs a whole number from 0 to 4294967295";
constexpr const char* kNeedsBridge = " needs android or desktop";
constexpr const char* kNoGamePanel = "The game panel with its machine did not open in scene ";
// The loading page needs ten frames once the reward layer has answered; a few seconds bound it.
constexpr int kBootFrameLimit = 60 * 10;
// Then up to fifteen seconds more for the reward server's answer.
constexpr int kBootWaitFrames = 3000;
constexpr int kBootWaitSleepMs = 5;
constexpr const char* kNoDisplays = "This build draws nothing: no window or screenshot can be made";
constexpr const char* kNoDisplay = "No window or picture could be opened";
constexpr const char* kScreenshotWritten = "Screenshot written: ";
constexpr const char* kBothModes = "--window and --headless exclude each other";
// A window opens at half the design resolution, which fits most desktops.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
// A screenshot without --frames shows the game once it is up (bounded like a spin run's boot).
constexpr long kFramesAfterReady = 2;
constexpr const char* kSceneFailed = "The first scene could not be loaded: ";
constexpr const char* kStarted = "Game started with scene ";
constexpr int kExitOk = 0;
constexpr int kExitNoScene = 1;
constexpr int kExitUsage = 2;
constexpr int kExitStalled = 3;
constexpr int kExitNoDisplay = 4;
constexpr int kExitNoScreenshot = 5;
constexpr float kFrameSeconds = 1.f / 60.f;

volatile std::sig_atomic_t stopRequested = 0;

bool GameReady() {
    const PanelModule::Ptr main = PanelManager::MainModule();
    return PanelGame::Instance() && main && main->name == ViewManager::kGame && SlotController::CurrentSlot();
}
void OnSignal(int) { stopRequested = 1; }

// The loading page is up and still waits for the reward layer's login answer.
bool LoginPending() {
    const PanelModule::Ptr main = PanelManager::MainModule();
    if (!main || main->name != ViewManager::kLoad) return false;
    const auto* load = dynamic_cast<const PanelLoad*>(main->panel());
    return load && !load->sdkLoaded;
}

// Boots at full speed; a login still on its way to the reward server then gets real time.
void BootUntilReady() {
    for (int i = 0; !GameReady() && !stopRequested; ++i) {
        if (i >= kBootFrameLimit && (i >= kBootFrameLimit + kBootWaitFrames || !LoginPending())) break;
        engine::Engine::Tick(kFrameSeconds);
        if (i >= kBootFrameLimit) std::this_thread::sleep_for(std::chrono::milliseconds(kBootWaitSleepMs));
    }
}

struct Options {
    long frames = -1;  // -1: run in real time until asked to stop
    std::string dataDir;
    std::string assetDir;
    std::string scene;
    long spins = -1;  // -1: no headless machine run
    long seed = 1;
    bool window = false;
    bool headless = false;
    std::string screenshot;
    PlatformUtil::Bridge bridge = PlatformUtil::Bridge::Android;
    // A reward server to use instead of the game's own.
    std::string server;
};

bool ParseCount(std::string_view text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::string copy(text);
    errno = 0;
    long value = std::strtol(copy.c_str(), &end, 10);
    if (*end != '\0' || value < 0 || errno == ERANGE) return false;
    out = value;
    return true;
}

// Reads the command line; an empty result means it was sound, otherwise it says what was wrong.
std::string Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == kHelpFlag) return std::string(kHelpWanted);
        if (arg == kWindowFlag || arg == kHeadlessFlag) {
            (arg == kWindowFlag ? options.window : options.headless) = true;
            if (options.window && options.headless) return kBothModes;
            continue;
        }
        const bool known = arg == kFramesFlag || arg == kSpinsFlag || arg == kSeedFlag || arg == kDataDirFlag ||
                           arg == kAssetsFlag || arg == kSceneFlag || arg == kScreenshotFlag || arg == kBridgeFlag ||
                           arg == kServerFlag;
        if (!known) return std::string(kUnknownOption) + std::string(arg);
        if (i + 1 >= argc) return std::string(arg) + kNeedsValue;
        std::string_view value = argv[++i];
        if (arg == kFramesFlag) {
            if (!ParseCount(value, options.frames)) return std::string(arg) + kNeedsZeroOrMore;
        } else if (arg == kSpinsFlag) {
            if (!ParseCount(value, options.spins) || options.spins < 1) return std::string(arg) + kNeedsOneOrMore;
        } else if (arg == kSeedFlag) {
            if (!ParseCount(value, options.seed) || options.seed > 0xFFFFFFFFL) return std::string(arg) + kNeedsSeed;
        } else if (arg == kDataDirFlag) {
            options.dataDir = value;
        } else if (arg == kAssetsFlag) {
            options.assetDir = value;
        } else if (arg == kScreenshotFlag) {
            options.screenshot = value;
        } else if (arg == kServerFlag) {
            options.server = value;
        } else if (arg == kBridgeFlag) {
            if (value == kAndroidBridge) {
                options.bridge = PlatformUtil::Bridge::Android;
            } else if (value == kDesktopBridge) {
                options.bridge = PlatformUtil::Bridge::Desktop;
            } else {
                return std::string(arg) + kNeedsBridge;
            }
        } else {
            options.scene = value;
        }
    }
    return {};
}

void RunRealTime(engine::Display* display) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!stopRequested && !engine::Engine::QuitRequested()) {
        int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
        auto frame = std::chrono::duration<double>(1.0 / fps);
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (display) display->PollEvents();
        engine::Engine::Tick(dt);
        if (display) display->Present();
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
}

}  // namespace

int GameMain(int argc, char** argv, engine::DisplayProvider* displays) {
    Options options;
    if (std::string problem = Parse(argc, argv, options); !problem.empty()) {
        if (problem != kHelpWanted) std::fprintf(stderr, "slotgame: %s\n", problem.c_str());
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const bool spinRun = options.spins > 0;
    const bool draws = !spinRun && (options.window || !options.screenshot.empty());
    if (draws && !displays) {
        std::fprintf(stderr, "slotgame: %s\n", kNoDisplays);
        return kExitUsage;
    }
    if (options.scene.empty()) options.scene = kFirstScene;
    if (!options.dataDir.empty()) engine::Files::SetDataFolderOverride(options.dataDir);
    engine::DesktopIdentity::Apply();
    // A spin run plays a new player (nothing stored) unless a data folder is given, so a seed
    // always gives the same run; the reward server then keeps nothing either.
    const bool keepNothing = spinRun && options.dataDir.empty();
    if (keepNothing) engine::Prefs::UseInMemory();
    // No phone host on the desktop: the local host answers the reward layer's bridge calls, and
    // logs in at the reward server the game starts (unless the settings name another).
    DesktopHost::Options hostOptions;
    if (!keepNothing && engine::Files::EnsureDataFolder().ok) {
        hostOptions.dataFile = (engine::Files::PersistentDataPath() / DesktopHost::kDataFile).string();
    }
    // The reward layer signs its requests with the same deployment key the host layer uses.
    LocalHostSettings hostSettings = LocalHostSettings::Load();
    if (!options.server.empty()) hostSettings.rewardServerHost = options.server;
    HeaderUtils::SetSigningKey(hostSettings.signingKey);
    const DesktopHost desktopHost(std::move(hostSettings), hostOptions);
    if (spinRun) PlayerData::I().Load();
    if (spinRun) engine::Random::InitState(static_cast<std::uint32_t>(options.seed));
    if (!options.assetDir.empty()) {
        engine::Resources::SetRoot(options.assetDir);
    } else if (!std::getenv(engine::Resources::kAssetDirEnv)) {
        engine::Resources::SetRoot(SLOT_ASSET_DIR);
    }
    // The bridge of the run; the Android one reaches the local host above. The reward layer's
    // requests go to the reward server the logins go to, when it is the local one.
    PlatformUtil::UseBridge(options.bridge);
    if (!desktopHost.serverHost().empty()) SDKConfig::Instance().loginConfig.customHost = desktopHost.serverHost();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The display comes first: texts lay out with its font from the first scene on.
    std::unique_ptr<engine::Display> display;
    if (draws) {
        display = options.window ? displays->OpenWindow(kWindowWidth, kWindowHeight)
                                 : displays->OpenOffscreen(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        if (!display) {
            engine::Log::Error(kNoDisplay);
            return kExitNoDisplay;
        }
    }

    engine::SceneLoader::Register();
    ShellServices::Register();
    if (!engine::SceneManager::LoadScene(options.scene)) {
        engine::Log::Error(std::string(kSceneFailed) + options.scene);
        return kExitNoScene;
    }
    engine::Log::Info(std::string(kStarted) + options.scene);

    if (spinRun) {
        // The run plays the game as it boots: loading page, home page, then the game panel, which
        // binds the blocks around the machine.
        BootUntilReady();
        if (!GameReady()) {
            engine::Log::Error(std::string(kNoGamePanel) + options.scene);
            engine::Engine::Reset();
            return kExitNoScene;
        }
        const SpinRunSummary summary = RunSpins(options.spins, std::cout);
        // The cash score arrives from the reward server after the login: a short run waits for it.
        for (int i = 0; i < kScoreWaitFrames && SDKAdapter::HasInit() && SDKAdapter::BalanceStatus() != 0 &&
                        !UserScoreStore::scoreInfo();
             ++i) {
            engine::Engine::Tick(kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(kScoreWaitSleepMs));
        }
        // Cash is kept in single precision: two decimals show it as the server has it.
        char cash[64];
        std::snprintf(cash, sizeof cash, kCashFormat, static_cast<double>(PlayerData::I().Diamond()));
        std::cout << kBalancesLine << PlayerData::CoinText(PlayerData::I().Gold()) << kBalancesCash << cash
                  << std::endl;
        engine::Engine::Quit();
        engine::Engine::Reset();
        return summary.finished ? kExitOk : kExitStalled;
    }
    engine::Display* window = options.window ? display.get() : nullptr;
    if (!options.screenshot.empty() && !window && options.frames < 0) {
        // No frame count: the picture is taken once the game panel is up.
        BootUntilReady();
        options.frames = kFramesAfterReady;
    }
    if (options.frames >= 0) {
        for (long i = 0; i < options.frames && !stopRequested && !engine::Engine::QuitRequested(); ++i) {
            if (window) window->PollEvents();
            engine::Engine::Tick(kFrameSeconds);
            if (window) window->Present();
        }
    } else {
        RunRealTime(window);
    }
    int code = kExitOk;
    if (!options.screenshot.empty()) {
        if (display->SaveScreenshot(options.screenshot)) {
            engine::Log::Info(std::string(kScreenshotWritten) + options.screenshot);
        } else {
            code = kExitNoScreenshot;
        }
    }
    if (!engine::Engine::QuitRequested()) engine::Engine::Quit();
    engine::Engine::Reset();
    display.reset();
    return code;
}

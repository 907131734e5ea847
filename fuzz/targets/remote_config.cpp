// The reward server's two remote configurations as their managers receive them: the scene
// configuration (pacing records by game code, pop-ups, announcements) and the client
// configuration (banner source, Orvia placements, scene advert), the input being the reply to
// both requests and to the Orvia materials request. A manager keeps a configuration exactly when
// the reply reads as one, every game code then gives its first record, a kept configuration
// written back reads equal, and the scene advert only opens http or https links.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LoginInfo.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKGaming.h"

namespace {

using nlohmann::json;
using Reply = engine::FakeHttpTransport::Reply;

// Feeds one reply text to both configuration managers through a scripted transport, then checks
// what they kept against a direct parse of the same text. The requests are started first and the
// engine is ticked so that callbacks can run; the checks follow, and the reset comes last because
// they read the managers' state. Records are compared by their written JSON text. The login data,
// clock, transport and system backend are shared by the process, so they are set up before the
// first request.
constexpr int kFrames = 4;
constexpr std::string_view kHeader = R"({"prdid":"10001","deviceId":"d","timestamp":"1","signature":"s"})";
constexpr std::string_view kCountry = "BR";

// Bytes that are not valid UTF-8 are written as the replacement character; the default handler
// would throw on them.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

template <class T>
void CheckRoundTrip(const T& record, std::string_view what) {
    // The first write already has any bad bytes replaced, so the second write can be compared with
    // it exactly, even for a record that held such bytes.
    const std::string written = Dump(engine::reflect::WriteValue(record));
    T again{};
    fuzz::Check(ReplyEnvelope::Read(json::parse(written), again), "a kept configuration does not read again", what);
    fuzz::Check(Dump(engine::reflect::WriteValue(again)) == written, "a kept configuration does not read back equal",
                written);
}

// What the scene configuration's manager must keep of the reply.
std::optional<ZyEnterSdkConfig> SceneConfig(const ReplyEnvelope& reply) {
    // Filled on the side and returned only on success, so a partly read record does not count as
    // expected.
    ZyEnterSdkConfig config;
    if (!reply.Ok() || !reply.DataAs(config)) return std::nullopt;
    return config;
}

// heard is only tested for null and not followed, since the pointer was saved in a callback that
// has since returned.
void CheckScene(const ReplyEnvelope& reply, bool answered, const ZyEnterSdkConfig* heard) {
    const EnterSDKConfigManager& manager = EnterSDKConfigManager::Instance();
    const std::optional<ZyEnterSdkConfig> expected = SceneConfig(reply);
    fuzz::Check(answered, "a scene configuration caller is not answered");
    fuzz::Check(expected.has_value() == manager._zyEnterSdkConfig.has_value() && (heard != nullptr) == expected.has_value(),
                "the scene configuration is kept against its reply");
    if (!expected) return;
    CheckRoundTrip(*manager._zyEnterSdkConfig, "scene configuration");
    for (const ZyGameSceneConfig& record : expected->gameSceneConfigList) {
        const ZyGameSceneConfig kept = manager.GetGameSceneConfig(record.gameCode);
        // Finds the first record with the same code. For codes A, B, A the third record is looked
        // up as A and must match the first, not itself.
        for (const ZyGameSceneConfig& first : expected->gameSceneConfigList) {
            if (first.gameCode != record.gameCode) continue;
            fuzz::Check(Dump(engine::reflect::WriteValue(kept)) == Dump(engine::reflect::WriteValue(first)),
                        "a game code does not give its first record", record.gameCode);
            break;
        }
    }
}

void CheckClient(const ReplyEnvelope& reply, int heard, const engine::RecordingSystemBackend& system) {
    ConfigManager& manager = ConfigManager::Instance();
    // Both branches give an iterator of reply.data, which makes the comparison with its end valid
    // even when data is no object.
    const auto member = reply.data.is_object() ? reply.data.find("config") : reply.data.end();
    ConfigModel expected;
    const bool reads = reply.Ok() && member != reply.data.end() && ReplyEnvelope::Read(*member, expected);
    // The success and the error callback add to the same counter, so 1 means that exactly one of
    // them ran, once.
    fuzz::Check(heard == 1, "a client configuration caller is not answered exactly once");
    fuzz::Check(reads == manager._configModel.has_value(), "the client configuration is kept against its reply");
    if (!reads) return;
    CheckRoundTrip(*manager._configModel, "client configuration");
    // The results of these calls are not compared; they only run the URL building on values taken
    // from the reply. GetOrviaUrls needs a placement, hence the test of homeItem.
    manager.GetOrviaOfferWallUrl();
    if (manager.homeItem) manager.GetOrviaUrls(manager.homeItem->Placement);
    // Each scene is asked three times, so answers that depend on earlier asks are reached as well.
    // Links opened on the way are collected by the recording backend and judged below.
    for (int open = 0; open < 3; ++open) {
        manager.IsTimeToShowSceneAd(std::string(ConfigManager::kFloatBoxScene));
        manager.IsTimeToShowSceneAd(std::string(ConfigManager::kBubbleBoxScene));
    }
    for (const std::string& url : system.openedUrls) {
        fuzz::Check(engine::Application::IsWebAddress(url), "the scene advert opens a link that is no web address", url);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string text(fuzz::Text(data, size));
    auto clock = std::make_shared<engine::FakeClock>(1700000000000, 0);
    const auto previousClock = engine::Clock::Set(clock);
    auto fake = std::make_shared<engine::FakeHttpTransport>();
    engine::HttpClient::SetTransport(fake);
    auto system = std::make_shared<engine::RecordingSystemBackend>();
    engine::Application::SetBackend(system);
    engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();
    LoginInfo login;
    login.accountDto.countryCode = kCountry;
    // Login information and header are put in place directly, without a login exchange, before
    // either manager sends its request.
    FrameConst::loginInfo() = login;
    FrameConst::AdHeader() = std::string(kHeader);

    using engine::HttpTexts;
    // Replies are scripted before GetConfig is called, so a request finds its answer whenever it
    // goes out.
    fake->Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(EnterSDKConfigManager::kScenePath),
                 Reply::Ok(text));
    fake->Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(NetUtils::kConfigPath), Reply::Ok(text));
    fake->Script(HttpTexts::kGet, std::string(ConfigManager::kOrviaMaterialsUrl), Reply::Ok(text));

    bool sceneAnswered = false;
    const ZyEnterSdkConfig* sceneHeard = nullptr;
    EnterSDKConfigManager::Instance().GetConfig([&](const ZyEnterSdkConfig* config) {
        sceneAnswered = true;
        sceneHeard = config;
    });
    // The callbacks hold references to locals of this function, so the ticks and the engine reset
    // both happen before it returns.
    int clientHeard = 0;
    ConfigManager::Instance().GetConfig([&](const ConfigModel&) { ++clientHeard; },
                                        [&](const std::string&) { ++clientHeard; });
    // Both managers must have answered within these four ticks, as the checks run right after
    // them.
    for (int frame = 0; frame < kFrames; ++frame) engine::Engine::Tick(1.f / 60.f);

    // Parsed independently of the managers, this envelope is the measure for both checks.
    const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
    CheckScene(reply, sceneAnswered, sceneHeard);
    CheckClient(reply, clientHeard, *system);

    engine::Engine::Reset();
    engine::HttpClient::SetTransport(nullptr);
    engine::Application::SetBackend(nullptr);
    engine::Clock::Set(previousClock);
    return 0;
}

#include "reward/core/FrameConst.h"

#include <array>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "reward/core/SDKConfig.h"

namespace {
constexpr std::array<std::string_view, 11> kGameCodeNames{
    "None",           "Checkin",        "LuckyWheel", "LuckyScratch", "Slot", "Openbox__offline", "Openbox__bubble",
    "Openbox__popup", "Openbox__float", "Balance",    "Achievement"};
constexpr std::string_view kUnknownName = "?";

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
constexpr std::array<std::string_view, 3> kLoopbackNames{"127.0.0.1", "localhost", "[::1]"};

// Nothing that could split or bend an address: no white space, no control characters, no user part.
bool PlainAuthority(std::string_view authority) {
    if (authority.empty()) return false;
    for (char c : authority) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 0x7f || c == '@' || c == '\\' || c == '?' || c == '#') return false;
    }
    return true;
}

bool IsPort(std::string_view digits) {
    if (digits.empty() || digits.size() > 5) return false;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

void ResetSessionOnEngineReset();
}  // namespace

std::string_view GameCodeName(GameCode code) {
    const int value = static_cast<int>(code);
    if (value < 0 || static_cast<std::size_t>(value) >= kGameCodeNames.size()) return kUnknownName;
    return kGameCodeNames[static_cast<std::size_t>(value)];
}

std::optional<LoginInfo>& FrameConst::loginInfo() {
    static std::optional<LoginInfo> session;
    ResetSessionOnEngineReset();
    return session;
}

std::optional<std::string>& FrameConst::AdHeader() {
    static std::optional<std::string> header;
    ResetSessionOnEngineReset();
    return header;
}

std::vector<LogVO>& FrameConst::logList() {
    static std::vector<LogVO> logs;
    ResetSessionOnEngineReset();
    return logs;
}

namespace {
void ResetSessionOnEngineReset() {
    static const bool hooked = [] {
        // Tests: every run starts logged out with an empty log list.
        engine::Engine::AddResetHook([] {
            FrameConst::loginInfo().reset();
            FrameConst::AdHeader().reset();
            FrameConst::logList().clear();
        });
        return true;
    }();
    (void)hooked;
}
}  // namespace

const std::map<SceneType, GameCode>& FrameConst::gameCodeMap() {
    static const std::map<SceneType, GameCode> map{
        {SceneType::SignIn, GameCode::Checkin},           {SceneType::Slot, GameCode::Slot},
        {SceneType::ScratchCard, GameCode::LuckyScratch}, {SceneType::Turntable, GameCode::LuckyWheel},
        {SceneType::PopupBox, GameCode::Openbox__popup},  {SceneType::BubbleBox, GameCode::Openbox__bubble},
        {SceneType::FloatBox, GameCode::Openbox__float},  {SceneType::OfflineBox, GameCode::Openbox__offline},
        {SceneType::Balance, GameCode::Balance},          {SceneType::Achievement, GameCode::Achievement}};
    return map;
}

const std::map<SceneType, std::string_view>& FrameConst::gameStaticMap() {
    static const std::map<SceneType, std::string_view> map{
        {SceneType::SignIn, kStaticSignIn},           {SceneType::Slot, kStaticSlot},
        {SceneType::ScratchCard, kStaticScratchCard}, {SceneType::Turntable, kStaticTurntable},
        {SceneType::PopupBox, kStaticPopupBox},       {SceneType::BubbleBox, kStaticBubbleBox},
        {SceneType::FloatBox, kStaticFloatBox},       {SceneType::OfflineBox, kStaticOfflineBox},
        {SceneType::Balance, kStaticBalance},         {SceneType::Achievement, kStaticAchievement}};
    return map;
}

std::string_view FrameConst::StaticName(SceneType scene) {
    const auto& map = gameStaticMap();
    auto found = map.find(scene);
    return found == map.end() ? std::string_view{} : found->second;
}

std::string FrameConst::Host() {
    const LoginConfig& config = SDKConfig::Instance().loginConfig;
    if (config.isDebug) return std::string(kTestHost);
    if (config.customHost.empty()) return std::string(kBuiltInHost);
    if (!IsAllowedHost(config.customHost)) {
        // Once per refused value: the host is read for every request.
        static std::string lastRefused;
        if (lastRefused != config.customHost) {
            lastRefused = config.customHost;
            engine::Log::Error(std::string(kRefusedCustomHost) + config.customHost);
        }
        return std::string(kBuiltInHost);
    }
    return config.customHost;
}

std::string FrameConst::CenterHost() {
    return std::string(SDKConfig::Instance().loginConfig.isDebug ? kTestHost : kBuiltInCenterHost);
}

bool FrameConst::IsAllowedHost(std::string_view host) {
    const bool secure = host.substr(0, kHttps.size()) == kHttps;
    const bool plain = !secure && host.substr(0, kHttp.size()) == kHttp;
    if (!secure && !plain) return false;
    std::string_view rest = host.substr(secure ? kHttps.size() : kHttp.size());
    const std::string_view authority = rest.substr(0, rest.find('/'));
    if (!PlainAuthority(authority)) return false;
    if (secure) return true;
    // Plain http: the loopback name, then an optional port.
    for (std::string_view name : kLoopbackNames) {
        if (authority.substr(0, name.size()) != name) continue;
        const std::string_view after = authority.substr(name.size());
        if (after.empty()) return true;
        return after.front() == ':' && IsPort(after.substr(1));
    }
    return false;
}

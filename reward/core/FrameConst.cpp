#include "reward/core/FrameConst.h"

#include <array>
#include <cstddef>

#include "engine/Engine.h"

namespace {
constexpr std::array<std::string_view, 11> kGameCodeNames{
    "None",           "Checkin",        "LuckyWheel", "LuckyScratch", "Slot", "Openbox__offline", "Openbox__bubble",
    "Openbox__popup", "Openbox__float", "Balance",    "Achievement"};
constexpr std::string_view kUnknownName = "?";
}  // namespace

std::string_view GameCodeName(GameCode code) {
    const int value = static_cast<int>(code);
    if (value < 0 || static_cast<std::size_t>(value) >= kGameCodeNames.size()) return kUnknownName;
    return kGameCodeNames[static_cast<std::size_t>(value)];
}

std::optional<LoginInfo>& FrameConst::loginInfo() {
    static std::optional<LoginInfo> session;
    static const bool resetHook = [] {
        // Tests: every run starts logged out.
        engine::Engine::AddResetHook([] { session.reset(); });
        return true;
    }();
    (void)resetHook;
    return session;
}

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

#include "reward/core/EnterSDKConfigManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"

EnterSDKConfigManager& EnterSDKConfigManager::Instance() {
    static std::unique_ptr<EnterSDKConfigManager> instance;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance.reset(new EnterSDKConfigManager());
    return *instance;
}

void EnterSDKConfigManager::GetConfig(Finish finish) {
    if (finish) onFinish.push_back(std::move(finish));
    if (_zyEnterSdkConfig) {
        Answer();
        return;
    }
    if (isLoading) return;
    isLoading = true;
    // The answers look the manager up again: a new run may have replaced it.
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kScenePath), nlohmann::json::object().dump(),
        [](const std::string& text) { Instance().OnReply(text); },
        [](const std::string& error) { Instance().OnFail(error); }));
}

void EnterSDKConfigManager::OnReply(const std::string& text) {
    isLoading = false;
    const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
    ZyEnterSdkConfig config;
    if (!reply.Ok() || !reply.DataAs(config)) {
        engine::Log::Warning(std::string(kFailedLog) +
                             (reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage) : reply.Problem()));
        Answer();
        return;
    }
    for (const ZyGameSceneConfig& record : config.gameSceneConfigList) {
        if (!AdGameCodeConfigs.emplace(record.gameCode, record).second) {
            engine::Log::Warning(std::string(kRepeatedCodeLog) + record.gameCode);
        }
    }
    _zyEnterSdkConfig = std::move(config);
    Answer();
}

void EnterSDKConfigManager::OnFail(const std::string& error) {
    isLoading = false;
    engine::Log::Warning(std::string(kFailedLog) + error);
    Answer();
}

void EnterSDKConfigManager::Answer() {
    std::vector<Finish> waiting;
    waiting.swap(onFinish);
    for (const Finish& finish : waiting) {
        // Looked up for each caller: an earlier one may have started a new fetch or a new run.
        const auto& cached = Instance()._zyEnterSdkConfig;
        finish(cached ? &*cached : nullptr);
    }
}

ZyGameSceneConfig EnterSDKConfigManager::GetGameSceneConfig(std::string_view gameCode) const {
    const auto found = AdGameCodeConfigs.find(gameCode);
    if (found != AdGameCodeConfigs.end()) return found->second;
    ZyGameSceneConfig config;
    if (gameCode == GameCodeName(GameCode::Openbox__float)) {
        config.firstTimes = 2;
        config.lockInterval = 30;
        config.lockTimes = 2;
    } else if (gameCode == GameCodeName(GameCode::Openbox__bubble)) {
        config.firstTimes = 5;
        config.lockInterval = 30;
        config.lockTimes = 5;
    } else if (gameCode == GameCodeName(GameCode::Openbox__offline)) {
        config.lockInterval = 30;
    }
    config.levelMaxPerRound = 1;
    config.levelMaxPerDay = -1;
    return config;
}

#include "reward/extensions/christmas/ZyChristmasTaskModel.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"

engine::Event<int>& ZyChristmasTaskModel::ShakeTimeUpdate() {
    static engine::Event<int> event;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { event.Clear(); });
        return true;
    }();
    (void)resetHook;
    return event;
}

int ZyChristmasTaskModel::level() const { return engine::Prefs::GetInt(kLevelKey, kNoLevel); }
void ZyChristmasTaskModel::SetLevel(int value) { engine::Prefs::SetInt(kLevelKey, value); }
int ZyChristmasTaskModel::currentLevel() const { return engine::Prefs::GetInt(kCurrentLevelKey, 0); }
void ZyChristmasTaskModel::SetCurrentLevel(int value) { engine::Prefs::SetInt(kCurrentLevelKey, value); }
int ZyChristmasTaskModel::CanShakeTimes() const { return engine::Prefs::GetInt(kCanShakeKey, 0); }
int ZyChristmasTaskModel::HasShakeTimes() const { return engine::Prefs::GetInt(kHasShakeKey, 0); }
void ZyChristmasTaskModel::SetHasShakeTimes(int value) { engine::Prefs::SetInt(kHasShakeKey, value); }

void ZyChristmasTaskModel::SetCanShakeTimes(int value) {
    const int previous = CanShakeTimes();
    engine::Prefs::SetInt(kCanShakeKey, value);
    if (value > previous) ShakeTimeUpdate().Invoke(value);
}

std::string ZyChristmasTaskModel::FormatTitle(std::string_view title, std::string_view argument) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = title.find(kTitleToken); at != std::string_view::npos;
         at = title.find(kTitleToken, from)) {
        out.append(title.substr(from, at - from));
        out.append(argument);
        from = at + kTitleToken.size();
    }
    out.append(title.substr(from));
    return out;
}

bool ZyChristmasTaskModel::ReadConfig(const nlohmann::json& data, ZyChristmasConfigModel& out) {
    const auto member = data.is_object() ? data.find(std::string(kConfigMember)) : data.end();
    if (member == data.end() || !member->is_string()) return false;
    const nlohmann::json inner = nlohmann::json::parse(member->get<std::string>(), nullptr, false);
    const auto own = inner.is_object() ? inner.find(std::string(kConfigMember)) : inner.end();
    return own != inner.end() && ReplyEnvelope::Read(*own, out);
}

void ZyChristmasTaskModel::Show(Listener caller) { OpenWithRequest(std::move(caller), ExtendsSceneType::ChristmasTask); }

void ZyChristmasTaskModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig(
        [this](const ZyChristmasConfigModel&) {
            HideLoading();
            ReqSuccessCallback();
        },
        [this](const std::string&) {
            HideLoading();
            ReqFailCallback();
        });
}

void ZyChristmasTaskModel::ReqConfig(std::function<void(const ZyChristmasConfigModel&)> success, TextAction fail) {
    nlohmann::json data = nlohmann::json::object();
    data[std::string(kKindMember)] = std::string(kKindValue);
    auto failed = [fail](const std::string& problem) {
        GameLog::Log(kFailedLog, problem);
        if (fail) fail(problem);
    };
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), NetUtils::DataBody(data),
        [this, success, failed](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            if (!reply.Ok()) return failed(reply.Problem());
            ZyChristmasConfigModel config;
            if (!ReadConfig(reply.data, config)) return failed(std::string(ReplyEnvelope::kMalformedMessage));
            SetLevel(config.level);
            Config = config;
            if (success) success(config);
        },
        failed));
}

void ZyChristmasTaskModel::CountShake() {
    const int perShake = level();
    if (perShake != kNoLevel && currentLevel() >= perShake) {
        SetCurrentLevel(0);
        SetCanShakeTimes(CanShakeTimes() + 1);
    }
}

void ZyChristmasTaskModel::AddChristmasTaskLevel() {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::ChristmasTask)) return;
    SetCurrentLevel(currentLevel() + 1);
    if (level() != kNoLevel) return CountShake();
    if (isLoading) return;
    isLoading = true;
    ReqConfig(
        [this](const ZyChristmasConfigModel&) {
            isLoading = false;
            CountShake();
        },
        [this](const std::string&) { isLoading = false; });
}

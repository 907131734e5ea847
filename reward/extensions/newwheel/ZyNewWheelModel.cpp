/*
 * Decides whether the wheel page may open, loads the wheel's configuration and fetches the result
 * of a spin. Show works as a chain: the scene switch, the SDK configuration, the pacing rules of
 * IsTimeToShow, then the wheel's own configuration, with a refusal reaching the listener's OnFail.
 * The page writes back lastShowTime and the day's spins, and the next Show reads both.
 */
#include "reward/extensions/newwheel/ZyNewWheelModel.h"


#include "engine/Prefs.h"
#include "foundation/util/GameLog.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKReport.h"
#include "reward/extensions/core/UserScoreStore.h"

// Stored counts are found by this exact text, so a changed prefix or scene name starts the count
// again from 0.
std::string ZyNewWheelModel::CurrentLevelKey() const {
    return std::string(kCurrentLevelKeyPrefix) + std::string(ExtendsSceneTypeName(sceneType));
}

int ZyNewWheelModel::currentLevel() const { return engine::Prefs::GetInt(CurrentLevelKey(), 0); }

void ZyNewWheelModel::SetCurrentLevel(int value) { engine::Prefs::SetInt(CurrentLevelKey(), value); }

void ZyNewWheelModel::Refuse() {
    if (listener) listener->OnFail(std::string());
}

void ZyNewWheelModel::Show(Listener caller) {
    // Answered through caller, not Refuse: the listener of a page already open must stay in place.
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::NewLuckyWheel) || ViewIsShow(sceneType)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    EnterSDKConfigManager::Instance().GetConfig([this](const ZyEnterSdkConfig* config) {
        if (!config) return Refuse();
        SceneConfig = EnterSDKConfigManager::Instance().GetGameSceneConfig(kGameCode);
        // Reads the SceneConfig set just above and counts the attempt, so call it once per Show. A
        // refusal here also saves the request for the wheel.
        if (!IsTimeToShow()) return Refuse();
        ReqStar([this] { ShowView(); }, [this] { Refuse(); });
    });
}

void ZyNewWheelModel::Play(Listener caller) {
    isPlay = true;
    Show(std::move(caller));
}

// Example from zeroed counters with firstTimes 2, lockTimes 3 and a long enough wait: attempt 1 is
// refused, 2 opens, 3 and 4 are refused, 5 opens.
bool ZyNewWheelModel::IsTimeToShow() {
    // A negative cap means no daily limit and 0 refuses every attempt. Attempts refused here leave
    // both counters alone.
    if (SceneConfig && SceneConfig->levelMaxPerDay >= 0 && currentLevel() >= SceneConfig->levelMaxPerDay) return false;
    ++_firstOpenTimes;
    ++_OpenTimes;
    if (SceneConfig) {
        if (_firstOpenTimes == SceneConfig->firstTimes) {
            _OpenTimes = 0;
            return true;
        }
        if (_OpenTimes < SceneConfig->lockTimes) return false;
    }
    // Milliseconds become seconds. A refusal for time keeps _OpenTimes, so later attempts wait
    // only for the interval.
    const double seconds = static_cast<double>(ViewModelShared::Now() - lastShowTime) / 1000.0;
    if (!SceneConfig || seconds > SceneConfig->lockInterval) {
        _OpenTimes = 0;
        return true;
    }
    return false;
}

bool ZyNewWheelModel::IsShowInterstitialAd() {
    if (!SceneConfig) return false;
    ++_firstSceneCloseTime;
    ++_sceneCloseTime;
    // A setting below 1 turns its rule off. With firstInterstitial 1 and screenInterstitial 3,
    // closes 1, 4 and 7 show an advert.
    if ((SceneConfig->firstInterstitial >= 1 && _firstSceneCloseTime == SceneConfig->firstInterstitial) ||
        (SceneConfig->screenInterstitial >= 1 && _sceneCloseTime >= SceneConfig->screenInterstitial)) {
        _sceneCloseTime = 0;
        return true;
    }
    return false;
}

void ZyNewWheelModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestIntoWithLoading(ItemConfig, [this](auto done, auto failed) { ReqConfig(std::move(done), std::move(failed)); });
}

void ZyNewWheelModel::ReqConfig(std::function<void(const ZyNewWheelConfigs&)> success, TextAction fail) {
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), std::nullopt,
        [success, fail](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyNewWheelConfigs config;
            std::string problem = reply.Problem();
            if (reply.Ok() && reply.DataAs(config)) {
                if (success) success(config);
                return;
            }
            // An accepted reply whose data cannot be read carries no problem of its own, so it
            // gets the malformed text.
            if (reply.Ok()) problem = std::string(ReplyEnvelope::kMalformedMessage);
            GameLog::Log(kConfigFailedLog, problem);
            if (fail) fail(problem);
        },
        [fail](const std::string& error) {
            GameLog::Log(kConfigFailedLog, error);
            if (fail) fail(error);
        }));
}

void ZyNewWheelModel::ReqFinished(std::function<void(const ZyNewWheelReward&)> success, TextAction fail) {
    HeaderUtils::ChangeHeader();
    const std::int64_t start = ViewModelShared::Now();
    nlohmann::json data = nlohmann::json::object();
    data[std::string(kFinishedKey)] = std::string(kFinishedValue);
    ShowLoading();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kFinishedPath), NetUtils::DataBody(data),
        [this, success, fail, start](const std::string& text) {
            HideLoading();
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyNewWheelReward reward;
            if (!reply.Ok() || !reply.DataAs(reward)) {
                const std::string problem = reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage) : reply.Problem();
                SDKReport::TrackAdRebate(static_cast<double>(ViewModelShared::Now() - start) / 1000.0, false);
                GameLog::Log(kFinishedFailedLog, problem);
                if (fail) fail(problem);
                return;
            }
            // The score is updated before success runs, so the page's popup follows a balance
            // already stored. Cash prizes leave it alone.
            if (reward.addCoin > 0) UserScoreStore::UpdateScore(reward.coin, reward.bonus);
            if (success) success(reward);
        },
        [this, fail](const std::string& error) {
            HideLoading();
            GameLog::Log(kFinishedFailedLog, error);
            if (fail) fail(error);
        }));
}

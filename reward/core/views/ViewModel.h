#pragma once
// Base of the reward layer's scene models (boxes, sign-in, mini slot, wheel, scratch card). T is
// the concrete model, a lazily created singleton that sets its scene in its constructor. A model
// fetches its pacing rules before it opens, decides with them whether its screen may open now,
// whether an interstitial advert is due when the screen closes and how many plays are left today,
// and opens and destroys its view through the view manager.
//
// Pacing below the daily cap: a request opens the scene when it is the firstTimes-th request of the
// run, or when lockTimes requests were counted since the last allowed one (this one included) and
// more than lockInterval seconds passed since lastShowTime. The counters and lastShowTime start
// again with each run; currentLevel, the plays of the day, is stored.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/core/ZyGameSceneConfig.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/SceneType.h"

// What the models share, whatever their type.
struct ViewModelShared {
    static constexpr std::string_view kCurrentLevelKeyPrefix = "sdk_scene_level_";
    static constexpr std::string_view kPageShowEvent = "page_show";
    static constexpr std::string_view kSpinClickEvent = "spin_click";
    static constexpr std::string_view kStatusKey = "status";
    static constexpr std::string_view kSignDayKey = "sign_day";
    static constexpr std::string_view kReportLog = "ViewModel report: ";
    static constexpr std::string_view kGameCodeMember = "gameCode";
    static constexpr std::string_view kCapLog = "ViewModel: daily cap reached";
    static constexpr std::string_view kLockTimesLog = "ViewModel: too few requests since the last open";
    static constexpr std::string_view kLockIntervalLog = "ViewModel: too soon since the last open";
    static constexpr std::string_view kInterstitialLog = "ViewModel: no interstitial at this close";
    // 0001-01-01 00:00:00 UTC in milliseconds: the first interval test always passes.
    static constexpr std::int64_t kEarliestTime = -62135596800000;

    // UTC milliseconds now (the unit of lastShowTime).
    static std::int64_t Now();
    static std::string CurrentLevelKey(SceneType scene);
    static void ReportPageShow(SceneType scene);
    static void ReportSpinClick(SceneType scene, int spinStatus, const std::optional<std::string>& signCheckDay);
    // The scene's request body: its game code's name under the game-code member.
    static std::string ReqParam(SceneType scene);
    static void ShowLimitTips();
};

template <class T>
class ViewModel {
public:
    using Action = std::function<void()>;
    using Listener = std::shared_ptr<SDKViewLifeListener>;

    virtual ~ViewModel() = default;

    // Created on first use; Engine::Reset (tests: a new run) drops it.
    static T& Instance() {
        static std::unique_ptr<T> instance;
        static const bool resetHook = [] {
            engine::Engine::AddResetHook([] { instance.reset(); });
            return true;
        }();
        (void)resetHook;
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

    // Pacing rules of the scene's game code; none until the model's request fetched them.
    std::optional<ZyGameSceneConfig> SceneConfig;
    Listener listener;
    SceneType sceneType = SceneType::None;
    // When the scene was last used (UTC milliseconds); the views set it.
    std::int64_t lastShowTime = ViewModelShared::kEarliestTime;
    Action reqSuccess;
    Action reqFail;

    virtual void ReqFinished(Action success, Action fail) = 0;
    // The entry point of every model.
    virtual void Show(Listener listener) = 0;
    // Fetches what the scene needs before it opens.
    virtual void ReqStar(Action success, Action fail) = 0;
    // Today's plays reached the cap (a configuration with levelMaxPerDay 0 or more).
    virtual bool IsUpLimit() {
        return SceneConfig && SceneConfig->levelMaxPerDay >= 0 && currentLevel() >= SceneConfig->levelMaxPerDay;
    }
    // The sign-in day the spin-click report carries; none here.
    virtual std::optional<std::string> GetSignCheckDay() { return std::nullopt; }
    // Hook for the scene's settlement; nothing here.
    virtual void ShowSettlement() {}

    void SetReqCallBack(Action success, Action fail) {
        reqSuccess = std::move(success);
        reqFail = std::move(fail);
    }
    void ReqSuccessCallback() {
        if (reqSuccess) reqSuccess();
    }
    void ReqFailCallback() {
        if (reqFail) reqFail();
    }

    // May the scene open now? Counts the request.
    bool IsTimeToShow() {
        if (SceneConfig && SceneConfig->levelMaxPerDay >= 0 && currentLevel() >= SceneConfig->levelMaxPerDay) {
            Log(ViewModelShared::kCapLog, SceneConfig->levelMaxPerDay);
            return false;
        }
        ++_firstOpenTimes;
        ++_OpenTimes;
        if (SceneConfig) {
            if (_firstOpenTimes == SceneConfig->firstTimes) {
                _OpenTimes = 0;
                return true;
            }
            if (_OpenTimes < SceneConfig->lockTimes) {
                Log(ViewModelShared::kLockTimesLog, SceneConfig->lockTimes, _OpenTimes);
                return false;
            }
        }
        const double seconds = static_cast<double>(ViewModelShared::Now() - lastShowTime) / 1000.0;
        if (!SceneConfig || seconds > SceneConfig->lockInterval) {
            _OpenTimes = 0;
            return true;
        }
        Log(ViewModelShared::kLockIntervalLog, seconds, SceneConfig->lockInterval);
        return false;
    }

    // Is an interstitial advert due at this close? Counts the close.
    bool IsShowInterstitialAd() {
        if (!SceneConfig) return false;
        ++_firstSceneCloseTime;
        ++_sceneCloseTime;
        if (SceneConfig->firstInterstitial >= 1 && _firstSceneCloseTime == SceneConfig->firstInterstitial) {
            _sceneCloseTime = 0;
            return true;
        }
        if (SceneConfig->screenInterstitial >= 1 && _sceneCloseTime >= SceneConfig->screenInterstitial) {
            _sceneCloseTime = 0;
            return true;
        }
        Log(ViewModelShared::kInterstitialLog, SceneConfig->screenInterstitial, _sceneCloseTime);
        return false;
    }

    // Opens the scene view. At the cap the floating, bubble and offline boxes stay closed and the
    // pop-up box only toasts the limit (when it shows its loading); other scenes open anyway.
    void ShowView() {
        if (IsUpLimit()) {
            switch (sceneType) {
                case SceneType::FloatBox:
                case SceneType::BubbleBox:
                case SceneType::OfflineBox:
                    return;
                case SceneType::PopupBox:
                    if (ToastsLimitAtCap()) ViewModelShared::ShowLimitTips();
                    return;
                default:
                    break;
            }
        }
        ReportEvent_pageShow(sceneType);
        SDKUIManager::Instance().ShowView(sceneType, listener);
    }
    void DestroyView() { SDKUIManager::Instance().DestroyView(sceneType); }
    // Callers pass their own scene; the model's scene is asked.
    bool ViewIsShow(SceneType /*scene*/) const { return SDKUIManager::Instance().IsShow(sceneType); }
    void ShowLoading() { SDKUIManager::Instance().ShowView(SceneType::Loading, nullptr); }
    void HideLoading() { SDKUIManager::Instance().HideView(SceneType::Loading); }

    // A play is paid for by watching an advert.
    bool IsAdPlay() const { return true; }
    // 3 at the cap, else 2 for a play for an advert, else 1 for a free play.
    int GetSpinStatus() {
        if (IsUpLimit()) return 3;
        return IsAdPlay() ? 2 : 1;
    }
    void ReportEvent_pageShow(SceneType scene) { ViewModelShared::ReportPageShow(scene); }
    void ReportEvent_spinClick() { ViewModelShared::ReportSpinClick(sceneType, GetSpinStatus(), GetSignCheckDay()); }
    std::string GetReqParam() const { return ViewModelShared::ReqParam(sceneType); }

    // Plays of the scene today, stored per scene.
    int currentLevel() const { return engine::Prefs::GetInt(ViewModelShared::CurrentLevelKey(sceneType), 0); }
    void SetCurrentLevel(int value) { engine::Prefs::SetInt(ViewModelShared::CurrentLevelKey(sceneType), value); }

    int FirstOpenTimes() const { return _firstOpenTimes; }
    int OpenTimes() const { return _OpenTimes; }

protected:
    ViewModel() = default;
    // Whether the model toasts the limit when ShowView meets the cap (the pop-up box, while it
    // shows its loading).
    virtual bool ToastsLimitAtCap() const { return false; }

private:
    template <class... Ts>
    void Log(std::string_view what, const Ts&... values) const;

    int _firstOpenTimes = 0;
    int _OpenTimes = 0;
    int _firstSceneCloseTime = 0;
    int _sceneCloseTime = 0;
};

#include "foundation/util/GameLog.h"

template <class T>
template <class... Ts>
void ViewModel<T>::Log(std::string_view what, const Ts&... values) const {
    GameLog::Log(what, SceneTypeName(sceneType), values...);
}

#pragma once
// The extension layer's entry: the server switch of every extension scene, the shared loading view,
// the page reports of the extension screens and the base of the feature models.
//
// A feature model is a lazily created singleton (T derives from ViewModel<T>). Its Show asks the
// switch and refuses a scene already open; its ReqStar shows the loading view, sends the feature's
// request and keeps the reply data in commonData before the success action runs.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/ExtendsSceneType.h"

namespace ZySDKExtends {

inline constexpr std::string_view kSceneKey = "scene";
inline constexpr std::string_view kPageShowEvent = "extends_page_show";
inline constexpr std::string_view kPageQuitEvent = "extends_page_quit";
inline constexpr std::string_view kCancelEvent = "extends_page_cancel";
inline constexpr std::string_view kReportLog = "ZySDKExtends report: ";
inline constexpr std::string_view kReportSeparator = " ";

// True when the logged-in switch block turns the scene's feature on (its member is 1); the wall
// scenes also need an advertising id. False before the first login and for the scenes that are
// always off.
bool SceneEntrance(ExtendsSceneType type);
// The reward core's loading view, without a listener.
void ShowLoading();
void HideLoading();
// A page report: one pair, the scene key and the scene's name; its success logs it.
void ReportPage(std::string_view eventName, ExtendsSceneType scene);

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

    ExtendsSceneType sceneType = ExtendsSceneType::None;
    Listener listener;
    // The reply data of the last successful request; the feature's view reads it with its own type.
    std::any commonData;
    Action reqSuccess;
    Action reqFail;

    virtual void ReqStar(Action success, Action fail) = 0;
    virtual void Show(Listener listener) = 0;

    void ShowView() {
        ReportEvent_pageShow(sceneType);
        SDKUIManager::Instance().ShowView(sceneType, listener);
    }
    void DestroyView() { SDKUIManager::Instance().DestroyView(sceneType); }
    bool ViewIsShow(ExtendsSceneType scene) const { return SDKUIManager::Instance().IsShow(scene); }
    void ShowLoading() { ZySDKExtends::ShowLoading(); }
    void HideLoading() { ZySDKExtends::HideLoading(); }
    void SetReqCallBack(Action success, Action fail) {
        reqSuccess = std::move(success);
        reqFail = std::move(fail);
    }
    void ReqSuccessCallback() {
        // A copy: the callback may start the next request, which replaces the stored one.
        if (Action run = reqSuccess) run();
    }
    void ReqFailCallback() {
        if (Action run = reqFail) run();
    }
    void ReportEvent_pageShow(ExtendsSceneType scene) { ReportPage(kPageShowEvent, scene); }

protected:
    ViewModel() = default;

    // The open pattern of most models: refused (OnFail with an empty text) while the feature is off
    // or its view is open; else the request runs and its success opens the view.
    void OpenWithRequest(Listener caller, ExtendsSceneType type, ExtendsSceneType gate) {
        if (!SceneEntrance(gate) || ViewIsShow(type)) {
            if (caller) caller->OnFail(std::string());
            return;
        }
        listener = std::move(caller);
        sceneType = type;
        ReqStar([this] { ShowView(); },
                [this] {
                    if (listener) listener->OnFail(std::string());
                });
    }
    void OpenWithRequest(Listener caller, ExtendsSceneType type) { OpenWithRequest(std::move(caller), type, type); }
    // The configuration pattern: the loading view while `request` runs; its reply is kept in `slot`
    // and the stored success runs, or the stored failure on any error.
    template <class Slot, class Request>
    void RequestIntoWithLoading(Slot& slot, Request request) {
        ShowLoading();
        request(
            [this, &slot](const auto& reply) {
                HideLoading();
                slot = reply;
                ReqSuccessCallback();
            },
            [this](const std::string&) {
                HideLoading();
                ReqFailCallback();
            });
    }
    // The request pattern's reply: data kept and success on status 0, else failure; the loading
    // view goes away either way.
    void FinishRequest(bool ok, std::any data) {
        HideLoading();
        if (!ok) {
            ReqFailCallback();
            return;
        }
        commonData = std::move(data);
        ReqSuccessCallback();
    }
};

}  // namespace ZySDKExtends

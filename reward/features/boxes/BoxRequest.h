#pragma once
// The request of a reward scene that opens by its pacing alone: fetch the scene configuration,
// take the pacing of the scene's game code and open the view when the pacing allows it. Shared by
// the box models, the scratch card and the mini slot.
#include <functional>
#include <string>
#include <string_view>

#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/ZySDK.h"

// Model is a ViewModel<Model>. beforePacing runs once the configuration has arrived and may stop
// the request (returning false, then neither callback runs).
template <class Model>
void RequestByPacing(GameCode code, std::function<bool(Model&)> beforePacing = nullptr) {
    EnterSDKConfigManager::Instance().GetConfig([code, beforePacing](const ZyEnterSdkConfig* config) {
        // Looked up when the answer comes: the model lives for the run.
        Model& model = Model::Instance();
        if (!config) {
            model.ReqFailCallback();
            return;
        }
        model.SceneConfig = EnterSDKConfigManager::Instance().GetGameSceneConfig(GameCodeName(code));
        if (beforePacing && !beforePacing(model)) return;
        if (model.IsTimeToShow()) {
            model.ShowView();
            model.ReqSuccessCallback();
        } else {
            model.ReqFailCallback();
        }
    });
}

// The open pattern of these scenes: when the view is not shown and the scene is switched on, keep
// the listener and request; otherwise the listener hears OnFail with the empty text.
template <class Model>
bool OpenGate(Model& model, const typename Model::Listener& listener) {
    if (!model.ViewIsShow(model.sceneType) && ZySDK::SceneEntrance(model.sceneType)) return true;
    if (listener) listener->OnFail(std::string());
    return false;
}

template <class Model>
void StartRequest(Model& model, const typename Model::Listener& listener) {
    model.listener = listener;
    model.ReqStar(nullptr, [listener] {
        if (listener) listener->OnFail(std::string());
    });
}

/*
 * Turns a Show into a failure, either straight away or, when the scene may enter, by way of
 * ReqStar.
 */
#include "reward/features/turntable/TurntableModel.h"

#include <string>

#include "reward/core/ZySDK.h"

void TurntableModel::Show(Listener shown) {
    if (!ViewIsShow(sceneType) && ZySDK::SceneEntrance(SceneType::Turntable)) {
        listener = shown;
        ReqStar(nullptr, [shown] {
            if (shown) shown->OnFail(std::string());
        });
        return;
    }
    if (shown) shown->OnFail(std::string());
}

void TurntableModel::ReqStar(Action success, Action fail) {
    // Stored first, so ReqFailCallback works with this request's callbacks.
    SetReqCallBack(std::move(success), std::move(fail));
    ReqFailCallback();
}

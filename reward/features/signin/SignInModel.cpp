/*
 * Show itself answers OnFail when the view is open or the entrance is refused; otherwise it stores
 * its state before ReqStar, which registers the callbacks and goes straight to failure.
 */
#include "reward/features/signin/SignInModel.h"

#include "reward/core/ZySDK.h"

void SignInModel::Show(bool isLimitShow, Listener shown) {
    if (ViewIsShow(sceneType) || !ZySDK::SceneEntrance(SceneType::SignIn)) {
        if (shown) shown->OnFail(std::string());
        return;
    }
    isAutoShow = isLimitShow;
    sceneType = SceneType::SignIn;
    listener = shown;
    ReqStar(nullptr, [shown] {
        if (shown) shown->OnFail(std::string());
    });
}

void SignInModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ReqFailCallback();
}

/*
 * Opens the pop-up box with or without its loading and paces its reward request.
 */
#include "reward/features/boxes/PopupBoxModel.h"

#include "reward/core/ZySDK.h"
#include "reward/features/boxes/BoxRequest.h"

void PopupBoxModel::Show(Listener shown) {
    if (!OpenGate(*this, shown)) return;
    sceneType = SceneType::PopupBox;
    source = SceneType::PopupBox;
    StartRequest(*this, shown);
}

void PopupBoxModel::ShowWithLoading(Listener shown) {
    // Set before Show because ToastsLimitAtCap reads it. The value stays, so a later plain Show
    // uses the last choice.
    isLoading = true;
    Show(std::move(shown));
}

void PopupBoxModel::ShowWithoutLoading(Listener shown) {
    isLoading = false;
    Show(std::move(shown));
}

void PopupBoxModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestByPacing<PopupBoxModel>(GameCode::Openbox__popup);
}

/*
 * Show stores the path only after OpenGate lets the box through, so a refused call keeps the
 * earlier path, and ReqStar then paces the request.
 */
#include "reward/features/boxes/FloatModel.h"

#include "reward/core/ZySDK.h"
#include "reward/features/boxes/BoxRequest.h"

void FloatModel::Show(std::optional<std::vector<engine::Vector3>> path, Listener shown) {
    if (!OpenGate(*this, shown)) return;
    paths = std::move(path);
    sceneType = SceneType::FloatBox;
    StartRequest(*this, shown);
}

void FloatModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestByPacing<FloatModel>(GameCode::Openbox__float);
}

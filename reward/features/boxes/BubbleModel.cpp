/*
 * Opens the bubble box through the shared gate and pacing request. The overload without a position
 * leaves showPos as it was.
 */
#include "reward/features/boxes/BubbleModel.h"

#include "reward/core/ZySDK.h"
#include "reward/features/boxes/BoxRequest.h"

void BubbleModel::Show(engine::Vector3 pos, Listener shown) {
    if (!OpenGate(*this, shown)) return;
    // Set before the request, because the view reads it when it starts.
    showPos = pos;
    sceneType = SceneType::BubbleBox;
    StartRequest(*this, shown);
}

void BubbleModel::Show(Listener shown) {
    if (!OpenGate(*this, shown)) return;
    sceneType = SceneType::BubbleBox;
    StartRequest(*this, shown);
}

void BubbleModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestByPacing<BubbleModel>(GameCode::Openbox__bubble);
}

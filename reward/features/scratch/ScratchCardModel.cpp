/*
 * Opens the scratch card scene only if OpenGate lets the listener through, then requests by pacing
 * under GameCode::LuckyScratch with the callbacks already stored.
 */
#include "reward/features/scratch/ScratchCardModel.h"

#include "reward/core/ZySDK.h"
#include "reward/features/boxes/BoxRequest.h"

void ScratchCardModel::Show(Listener shown) {
    if (!OpenGate(*this, shown)) return;
    sceneType = SceneType::ScratchCard;
    StartRequest(*this, shown);
}

void ScratchCardModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestByPacing<ScratchCardModel>(GameCode::LuckyScratch);
}

/*
 * Show goes on to StartRequest only when OpenGate lets it pass; ReqStar fills the award list and
 * draws the winning id inside the callback it hands to RequestByPacing.
 */
#include "reward/features/slot/SlotModel.h"

#include <string>

#include "engine/Random.h"
#include "reward/core/ZySDK.h"
#include "reward/features/boxes/BoxRequest.h"

void SlotModel::Show(Listener shown) {
    if (!OpenGate(*this, shown)) return;
    sceneType = SceneType::Slot;
    StartRequest(*this, shown);
}

void SlotModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestByPacing<SlotModel>(GameCode::Slot, [](SlotModel& model) {
        // Emptied first, so a second request does not add to the list.
        model.slotConfig.awards.clear();
        for (int id = 1; id <= kAwardCount; ++id) {
            QoAward award;
            award.id = std::to_string(id);
            model.slotConfig.awards.push_back(award);
        }
        // The upper bound is excluded, so 9 + 1 lets id 9 be drawn.
        model.awardId = engine::Random::Range(1, static_cast<int>(model.slotConfig.awards.size()) + 1);
        return true;
    });
}

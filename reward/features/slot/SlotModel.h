#pragma once
// The mini slot scene's model: it opens by the pacing of the scene configuration and picks the
// symbol all three reels stop on.
#include "reward/core/views/ViewModel.h"
#include "reward/features/records/QoDataCommon.h"

class SlotModel : public ViewModel<SlotModel> {
public:
    static constexpr int kAwardCount = 9;

    SlotModel() { sceneType = SceneType::Slot; }

    void Show(Listener listener) override;
    void ReqStar(Action success, Action fail) override;
    void ReqFinished(Action /*success*/, Action /*fail*/) override {}
    bool IsAward() const { return true; }

    // Nine awards with the ids "1" to "9", built when the configuration arrives.
    QoSlotConfig slotConfig;
    // The symbol every reel stops on, 1 to the number of awards.
    int awardId = 0;
};

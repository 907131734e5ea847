#pragma once
// One toggle hold button per reel: a held reel keeps its position on the next spin, and holding
// raises the stake through the hold multiplier (1, 2, 4, 6 or 8 for 0 to 4+ held reels). At most
// maxHold reels are held; holding one more releases the reel held longest. Holds stay across spins
// until released.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class TextMesh;
}
class SceneButton;

class HoldFeature : public engine::Behaviour {
    ENGINE_COMPONENT(HoldFeature, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::TextMesh>> multiplierText;
    std::vector<engine::Ref<SceneButton>> holdButtons;  // toggle buttons, in reel order
    int maxHold = 2;
    ENGINE_FIELDS(multiplierText, holdButtons, maxHold)

    // Raised after every hold-button click with the multiplier, changed or not.
    engine::Event<int> ChangeBetMultiplierEvent;

    int GetMultiplier() const;
    // Whether each reel is held: the same array every time, updated in place.
    const std::vector<bool>& GetHoldReels() const { return holdReels; }
    int Length() const { return static_cast<int>(holdButtons.size()); }

    void Start() override;

private:
    void HoldButton_Click(SceneButton* button);
    void ShowMultiplier() const;

    const int holdMultiplier1 = 2;
    const int holdMultiplier2 = 4;
    const int holdMultiplier3 = 6;
    const int holdMultiplier4 = 8;
    std::vector<engine::Ref<SceneButton>> heldButtons;  // oldest hold first
    int multiplier = 1;
    std::vector<bool> holdReels;
    std::vector<engine::EventSubscription> clickSubscriptions_;
};

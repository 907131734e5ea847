/*
 * Turns clicks on the hold buttons into a list of held buttons, a stake multiplier and one held
 * flag per reel. The multiplier depends only on the length of the list, whose order decides which
 * hold gives way at the limit.
 */
#include "slot/core/HoldFeature.h"

#include <algorithm>
#include <string>

#include "engine/world/TextMesh.h"
#include "slot/presentation/input/SceneButton.h"

ENGINE_REGISTER_COMPONENT(HoldFeature)

int HoldFeature::GetMultiplier() const {
    switch (heldButtons.size()) {
        case 0:
            return 1;
        case 1:
            return std::max(1, holdMultiplier1);
        case 2:
            return std::max(1, holdMultiplier2);
        case 3:
            return std::max(1, holdMultiplier3);
        default:
            return std::max(1, holdMultiplier4);
    }
}

void HoldFeature::Start() {
    clickSubscriptions_.clear();
    engine::Ref<HoldFeature> self(this);
    for (const auto& button : holdButtons) {
        if (!button) continue;
        clickSubscriptions_.push_back(button->clickEventAction.SubscribeScoped([self](SceneButton* clicked) {
            if (self) self->HoldButton_Click(clicked);
        }));
    }
    heldButtons.clear();
    // One flag per button, so a flag's index is also the button's index in holdButtons.
    holdReels.assign(holdButtons.size(), false);
    ShowMultiplier();
}

void HoldFeature::HoldButton_Click(SceneButton* button) {
    if (!button) return;
    auto held = std::find(heldButtons.begin(), heldButtons.end(), engine::Ref<SceneButton>(button));
    // The button's pressed state decides whether the click is a hold or a release.
    if (!button->Pressed()) {
        if (held != heldButtons.end()) heldButtons.erase(held);
    } else if (static_cast<int>(heldButtons.size()) < maxHold) {
        heldButtons.emplace_back(button);
    } else if (!heldButtons.empty()) {
        // With maxHold 2 and A and B held, pressing C releases A and leaves B, C: still two holds,
        // so the multiplier stays 4.
        if (SceneButton* oldest = heldButtons.front().Get()) oldest->Release();
        heldButtons.erase(heldButtons.begin());
        heldButtons.emplace_back(button);
    }
    multiplier = GetMultiplier();
    ShowMultiplier();
    ChangeBetMultiplierEvent.Invoke(multiplier);
    // The flags come from the buttons, not from heldButtons, so this runs after the oldest button
    // has been released.
    for (std::size_t i = 0; i < holdButtons.size() && i < holdReels.size(); ++i) {
        holdReels[i] = holdButtons[i] && holdButtons[i]->Pressed();
    }
}

void HoldFeature::ShowMultiplier() const {
    const std::string text = std::to_string(GetMultiplier());
    for (const auto& label : multiplierText) {
        if (label) label->text = text;
    }
}

#pragma once
// The game side of the reward layer. Only the slot machine's popup-box hook so far.
class SDKAdapter {
public:
    // Hook of the slot machine's bonus payouts; intentionally empty.
    static void OpenPopupBox() {}
};

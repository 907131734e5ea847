#pragma once
// The player's reward-layer cash score as the extension features see it: the last bonus-pool coin
// information and one score-changed event that the game and the feature screens subscribe to.
#include <optional>

#include "engine/Event.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"

class UserScoreStore {
public:
    // Raised with the coin and the total bonus on every change of the score. Engine::Reset (tests)
    // drops the subscribers.
    static engine::Event<double, double>& scoreListener();
    // The last bonus-pool coin information; none until one arrived.
    static std::optional<ZyAdRebateCoinInfo>& scoreInfo();

    // Loads the score after the login: nothing while the login's Balance switch is 0; otherwise
    // the bonus pool's coin information, the stored game coins pushed to the game again, and, when
    // the scene configuration keeps the game coins on the server, their total from there.
    static void InitUserScoreInfo();
    // A feature reports a new cash score (and today's bonus).
    static void UpdateScore(double coinAmount);
    static void UpdateScore(double coinAmount, double bonus);
    // Today's bonus, plus yesterday's while it is not taken; 0 without coin information.
    static double GetTotalBonus();
};

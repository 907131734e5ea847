/*
 * Runs a pick-one window of coin chests. RefreshWindow raises the touch blocker, gives each chest
 * found below this object a random amount and a staggered pop-in, and hooks its button; the
 * blocker drops once the whole group of pop-ins has finished. A click then reaches OnPick, which
 * blocks input again, pays through SlotPlayer and, after a delay, closes the window through
 * RunOperation. picked_ is not cleared on a refresh, so one instance pays for one pick.
 */
#include "slot/presentation/features/ChestMiniGamePU.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "foundation/effects/TweenHelpers.h"
#include "foundation/util/GameLog.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/effects/CoinProcAnim.h"
#include "slot/presentation/features/ChestBehavior.h"
#include "slot/presentation/tween/ParallelTween.h"

ENGINE_REGISTER_COMPONENT(ChestMiniGamePU)

void ChestMiniGamePU::OnValidate() {
    // The order matters: the minimum is raised to 0 first, so the maximum is compared with the
    // corrected value. Settings of -5 and -10 become 0 and 0.
    minCoinsInChest = std::max(0, minCoinsInChest);
    maxCoinsInChest = std::max(minCoinsInChest, maxCoinsInChest);
}

void ChestMiniGamePU::SetBlocked(bool blocked) {
    if (engine::GameObject* blocker = touchBlocker.Get()) blocker->SetActive(blocked);
}

void ChestMiniGamePU::RefreshWindow() {
    OnValidate();
    SetBlocked(true);
    chests_.clear();
    const engine::Ref<ChestMiniGamePU> self(this);
    ParallelTween group;
    int k = 0;
    for (ChestBehavior* chest : gameObject()->GetComponentsInChildren<ChestBehavior>()) {
        const engine::Ref<ChestBehavior> chestRef(chest);
        chests_.push_back(chestRef);
        // The first chest starts at once, the second after 0.35 s, the third after 0.7 s.
        const float delay = kPopInStagger * static_cast<float>(k++);
        group.Add([chestRef, delay](TweenCallback done) {
            if (ChestBehavior* live = chestRef.Get()) {
                live->ScaleOut(std::move(done), delay);
            } else {
                // A chest destroyed before its turn must still report done, or the group would
                // keep waiting and the blocker would stay up.
                done();
            }
        });
        // Both ends included; the top of the int range has no exclusive bound above it.
        const int upper = maxCoinsInChest == std::numeric_limits<int>::max() ? maxCoinsInChest : maxCoinsInChest + 1;
        // With the default settings this is Range(100, 1001), so 1000 can be drawn.
        chest->SetCoins(engine::Random::Range(minCoinsInChest, upper));
        chest->SetCoinsFountain(coinsFountain.Get());
        if (engine::Button* button = chest->GetComponent<engine::Button>()) {
            button->onClick.AddListener([self, chestRef] {
                ChestMiniGamePU* popup = self.Get();
                ChestBehavior* picked = chestRef.Get();
                if (popup && picked) popup->OnPick(picked);
            });
        } else {
            GameLog::LogWarning(kNoButtonLog, chest->gameObject()->GetName());
        }
    }
    group.Start([self] {
        if (ChestMiniGamePU* popup = self.Get()) popup->SetBlocked(false);
    });
    PopUpsController::RefreshWindow();
}

void ChestMiniGamePU::OnPick(ChestBehavior* chest) {
    SetBlocked(true);
    // One pick per game, even for a click that reaches a chest past the blocker.
    if (picked_) return;
    picked_ = true;
    SetControlActivity(false);
    if (SlotPlayer* player = SlotPlayer::Instance()) {
        player->AddCoins(chest->Coins());
    } else {
        // Without a wallet the pick is still used up and the window still closes; the coins are
        // only logged.
        GameLog::LogWarning(kNoWalletLog, chest->Coins());
    }
    const engine::Ref<ChestMiniGamePU> self(this);
    TweenHelpers::DelayAction(gameObject(), kAfterPickDelay, [self] {
        if (ChestMiniGamePU* popup = self.Get()) popup->RunOperation(kAfterPickOperation);
    });
}

void ChestMiniGamePU::RunOperation(std::string_view name) {
    if (name == kCloseWindowOperation) {
        CloseWindow();
        return;
    }
    GameLog::LogWarning(kUnknownOperationLog, name);
}

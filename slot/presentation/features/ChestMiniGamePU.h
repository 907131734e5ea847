#pragma once
// The chest game: a pick-one bonus window. Its chests pop in one after another (input blocked
// meanwhile), each holding a random number of coins; the first chest picked pays its coins into
// the wallet, input is blocked again and the window closes a little later.
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/popups/PopUpsController.h"

namespace engine {
class GameObject;
}

class ChestBehavior;
class CoinProcAnim;

class ChestMiniGamePU : public PopUpsController {
    ENGINE_COMPONENT(ChestMiniGamePU, PopUpsController)
public:
    // Chest k starts to pop in k times this many seconds after the refresh.
    static constexpr float kPopInStagger = 0.35f;
    // Seconds from a pick to the after-pick operation.
    static constexpr float kAfterPickDelay = 2.f;
    static constexpr std::string_view kCloseWindowOperation = "CloseWindow";
    // The window's own operation run after a pick.
    static constexpr std::string_view kAfterPickOperation = kCloseWindowOperation;
    static constexpr std::string_view kNoButtonLog = "ChestMiniGamePU: chest without a button:";
    static constexpr std::string_view kNoWalletLog = "ChestMiniGamePU: no SlotPlayer, coins not paid:";
    static constexpr std::string_view kUnknownOperationLog = "ChestMiniGamePU: no operation named";

    engine::Ref<engine::GameObject> touchBlocker;
    engine::Ref<CoinProcAnim> coinsFountain;
    int minCoinsInChest = 100;
    int maxCoinsInChest = 1000;
    ENGINE_FIELDS(touchBlocker, coinsFountain, minCoinsInChest, maxCoinsInChest)

    // Bounds the settings: min at least 0, max at least min.
    void OnValidate();
    // The chests of the last refresh, in hierarchy order.
    const std::vector<engine::Ref<ChestBehavior>>& Chests() const { return chests_; }
    bool IsPicked() const { return picked_; }

    void RefreshWindow() override;
    // Runs one of the window's own operations by name; an unknown name is logged.
    void RunOperation(std::string_view name);

private:
    void OnPick(ChestBehavior* chest);
    void SetBlocked(bool blocked);

    std::vector<engine::Ref<ChestBehavior>> chests_;
    bool picked_ = false;
};

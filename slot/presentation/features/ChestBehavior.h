#pragma once
// One chest of the chest game, on a button: it pops in from nothing, and when clicked it squashes,
// bounces open, lights up with a pulsing glow, starts the coin fountain at its spot and shows its
// coins. It stays open until the popup goes; destroying it cancels its tweens.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class CoinProcAnim;

class ChestBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(ChestBehavior, engine::Behaviour)
public:
    static constexpr std::string_view kDefaultCoinsFormat = "N0";
    static constexpr float kScaleOutTime = 0.5f;
    static constexpr float kSquashTime = 0.1f;
    static constexpr float kLiftTime = 0.15f;
    static constexpr float kLiftHeight = 5.f;
    static constexpr float kBounceTime = 0.25f;
    static constexpr float kLightPulseTime = 1.f;

    // Each may be missing; missing ones are skipped.
    engine::Ref<engine::Image> chestLight;
    std::shared_ptr<engine::Sprite> closedChest;
    std::shared_ptr<engine::Sprite> openedChest;
    engine::Ref<engine::Transform> coinsFountainPosition;
    engine::Ref<engine::Text> coinsText;
    std::string coinsFormat{kDefaultCoinsFormat};
    // Lifts the chest a little while it bounces open.
    bool lift = false;
    ENGINE_FIELDS(chestLight, closedChest, openedChest, coinsFountainPosition, coinsText, coinsFormat, lift)

    int Coins() const { return coins_; }
    void SetCoins(int coins) { coins_ = coins; }
    CoinProcAnim* CoinsFountain() const { return coinsFountain_.Get(); }
    void SetCoinsFountain(CoinProcAnim* fountain) { coinsFountain_ = fountain; }
    bool IsOpened() const { return opened_; }

    // Grows the chest from nothing to its full size after delay seconds, then completeCallBack.
    void ScaleOut(std::function<void()> completeCallBack, float delay);
    // Opens the chest (bound to its own button when it starts); a chest opens once.
    void Click();

    void Start() override;
    void OnDestroy() override;

private:
    void Open();

    engine::Ref<CoinProcAnim> coinsFountain_;
    int coins_ = 0;
    bool opened_ = false;
    bool opening_ = false;
};

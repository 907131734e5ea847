#pragma once
// Where the machine's scatter wins land: the scene binds the scatter pay rows' win events to these
// operations, which start the bonus games (the fortune wheel or the chest popup) or add level
// progress. It also pays the result of a wheel it opened: coins fly to the balance, are added to it
// and a score text floats up (the daily spin pays its own wheels). The win show sets the bonus bet level here and waits
// while a wheel is open.
#include <memory>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace VantorFW {
class FortuneWheelInstantiator;
class WheelController;
}  // namespace VantorFW
class PopUpsController;

class SlotEvents : public engine::Behaviour {
    ENGINE_COMPONENT(SlotEvents, engine::Behaviour)
public:
    static constexpr std::string_view kWheelWinSound = "wheel_win";
    // The shell's game panel stores its coin-flight target under this key.
    static constexpr std::string_view kCoinTargetKey = "CoinTarget";
    static constexpr std::string_view kCoinType = "gold";
    static constexpr float kCoinEmitTime = 0.8f;  // s
    static constexpr std::string_view kScorePrefix = "+";
    static constexpr float kScoreOffsetX = 1.5f;
    static constexpr float kScoreOffsetY = -2.f;
    static constexpr float kProgress50 = 50.f;
    static constexpr float kProgress100 = 100.f;
    static constexpr std::string_view kNoPlayerLog = "SlotEvents: no slot player; level progress skipped";
    static constexpr std::string_view kNoInstantiatorLog = "SlotEvents: no fortune wheel instantiator";
    static constexpr std::string_view kNoGuiLog = "SlotEvents: no popup manager; chest game skipped";
    static constexpr std::string_view kNoPayoutService = "SlotEvents: no payout service; score text skipped";

    engine::Ref<PopUpsController> chestsTemplate;
    engine::Ref<VantorFW::FortuneWheelInstantiator> Instantiator;
    bool autoStartMiniGame = true;
    std::shared_ptr<engine::AudioClip> winCoinsSound;
    std::shared_ptr<engine::AudioClip> bonusSound;
    ENGINE_FIELDS(chestsTemplate, Instantiator, autoStartMiniGame, winCoinsSound, bonusSound)

    // The last one created.
    static SlotEvents* Instance() { return instance_.Get(); }

    // Read and written on Instance, whichever object it is called through.
    float MiniGameBetLevel() const;
    void SetMiniGameBetLevel(float level);
    // A fortune wheel is open.
    bool MiniGameStarted() const;

    // The flag is not used: both forms behave alike.
    void ShowFortuneWheel() { ShowFortuneWheel(false); }
    void ShowFortuneWheel(bool);
    void ShowChestMiniGame();
    void AddLevelProgress(float progress);
    void AddLevelProgress_50() { AddLevelProgress(kProgress50); }
    void AddLevelProgress_100() { AddLevelProgress(kProgress100); }

    void Awake() override;

private:
    void OnWheelResult(int coins);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;

    static inline engine::Ref<SlotEvents> instance_;
    float miniGameBetLevel_ = 1.f;
    engine::Ref<VantorFW::WheelController> ownWheel_;
    engine::EventSubscription wheelResult_;
};

#pragma once
// The fortune wheel on the wheel's root: a disc (Reel) of prize sectors (the Sector children, in
// hierarchy order, one sector angle apart) under a fixed pointer. A spin draws the winning sector
// uniformly (or takes simPos when simulating) and turns the disc in a sequence of kit tweens: a
// small wind-up against the direction, the main turn of the sector distance plus
// spinSpeedMultiplier full turns and an overshoot, and the settle back. Then the sector plays its
// hit, the win highlight is made over it and SpinResultEvent reports its coins and big-win flag.
// All turning tweens belong to the wheel's object. A wheel without sectors does not turn and
// reports 0.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/effects/LampsFlash.h"
#include "slot/presentation/tween/EaseAnim.h"

class LampsController;
class SceneButton;
class SectorWinBehaviour;
class TweenSequence;

namespace engine {
class Animator;
class AudioSource;
class Transform;
}  // namespace engine

namespace VantorFW {

class ArrowBeviour;
class Sector;

enum class RotDir { Counter = 0, ClockWise = 1 };

class WheelController : public engine::Behaviour {
    ENGINE_COMPONENT(WheelController, engine::Behaviour)
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kSpinClickSound = "wheel_spin_click";
    static constexpr std::string_view kBlockedLog = "WheelController: spin blocked ";
    static constexpr std::string_view kBackgroundBlockedLog = ", background blocked ";
    static constexpr std::string_view kTargetLog = "WheelController: target sector ";
    static constexpr std::string_view kBaseAngleLog = ", base angle ";
    static constexpr std::string_view kWinLog = "WheelController: won coins ";
    static constexpr std::string_view kBigWinLog = ", big win ";
    static constexpr float kArrowBlinkDelay = 0.1f;
    static constexpr float kFullTurn = 360.f;

    engine::Ref<engine::Transform> Reel;  // the turning disc, rotated about its own z axis
    engine::Ref<engine::Animator> pointerAnimator;
    engine::Ref<LampsController> lampsController;
    engine::Ref<SceneButton> spinButton;
    engine::Ref<ArrowBeviour> arrowBeviour;
    // Template of the win highlight, made under winSectorParent when a spin ends.
    engine::Ref<SectorWinBehaviour> winSectorTemplate;
    engine::Ref<engine::Transform> winSectorParent;
    float inRotTime = 0.2f;   // wind-up seconds, 0..1
    float inRotAngle = 5.f;   // wind-up degrees, 0..10
    float mainRotTime = 1.f;  // at least 0.1
    EaseAnim mainRotEase = EaseAnim::EaseLinear;
    float outRotTime = 0.2f;      // settle seconds, 0..1
    float outRotAngle = 5.f;      // overshoot degrees, 0..10
    float spinStartDelay = 0;     // seconds before the wind-up, at least 0
    int spinSpeedMultiplier = 1;  // extra full turns, at least 1
    RotDir rotDir = RotDir::Counter;
    LampsFlash lampsFlashAtStart = LampsFlash::Random;
    LampsFlash lampsFlashDuringSpin = LampsFlash::Sequence;
    LampsFlash lampsFlashEnd = LampsFlash::All;
    int lightBlinkCount = 4;
    int arrowBlinkCount = 2;
    std::shared_ptr<engine::AudioClip> spinSound;  // looped while spinning
    bool simulate = false;
    int simPos = 0;
    bool debug = false;
    engine::Ref<SceneButton> backGroundButton;
    bool blocked = false;
    ENGINE_FIELDS(Reel, pointerAnimator, lampsController, spinButton, arrowBeviour, winSectorTemplate, winSectorParent,
                  inRotTime, inRotAngle, mainRotTime, mainRotEase, outRotTime, outRotAngle, spinStartDelay,
                  spinSpeedMultiplier, rotDir, lampsFlashAtStart, lampsFlashDuringSpin, lampsFlashEnd, lightBlinkCount,
                  arrowBlinkCount, spinSound, simulate, simPos, debug, backGroundButton, blocked)

    // Raised once per finished spin with the coins and the big-win flag.
    engine::Event<int, bool> SpinResultEvent;

    // completeCallBack runs after the result has been reported. A call during a spin only plays the
    // click, clears WinSector and stops the arrow.
    void StartSpin(Callback completeCallBack);
    void StartSpin() { StartSpin(nullptr); }
    // Stops a spin at once without a result (also when the wheel is destroyed).
    void CancelSpin();
    bool IsSpinning() const { return sequence_ != nullptr; }

    // The sector the last spin landed on, or null (cleared when a spin starts).
    Sector* WinSector() const { return winSector_.Get(); }
    SceneButton* BackGroundButton() const { return backGroundButton.Get(); }
    // Coins and big-win flag of the sector under the pointer; 0 and false outside the sectors.
    int GetWin(bool& isBigWin) const;
    void SetBlocked(bool blockSpin, bool blockBkgButton);
    // Destroys the live win highlight (the behaviour; its object stays), if any.
    void CancelSectorWin();

    // Bounds the settings (run at every rotation).
    void OnValidate();

    // Degrees the disc turns (before the direction sign) to bring target under the pointer from
    // current: the sector distance plus spinSpeedMultiplier full turns.
    float TotalAngle(int current, int target) const;

    int CurrentIndex() const { return currentIndex_; }
    int SectorCount() const { return sectorCount_; }
    float SectorAngle() const { return sectorAngle_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class WheelControllerTestPeer;
    void GatherSectors();
    void Rotate();
    // The end of a spin: the sector under the pointer wins, its highlight is made, the result is
    // reported and the spin's completion runs.
    void ShowSpinResult();
    void TurnReel(float degrees);
    void ResetPointer(bool stopAnimator);
    bool SoundOn() const;
    float Volume() const;

    std::vector<engine::Ref<Sector>> sectors_;
    int randomIndex_ = 0;
    int sectorCount_ = 0;
    float sectorAngle_ = 0.f;
    float lastRotStep_ = 0.f;
    int currentIndex_ = 0;
    int targetIndex_ = 0;
    std::shared_ptr<TweenSequence> sequence_;
    engine::Ref<engine::AudioSource> audioSource_;
    float dirSign_ = 1.f;
    engine::Ref<Sector> winSector_;
    engine::Ref<SectorWinBehaviour> winHighlight_;
    Callback spinComplete_;
};

}  // namespace VantorFW

#include "slot/presentation/wheel/WheelController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/world/Animator.h"
#include "foundation/audio/AuManager.h"
#include "foundation/effects/SectorWinBehaviour.h"
#include "slot/presentation/effects/LampsController.h"
#include "slot/presentation/input/SceneButton.h"
#include "slot/presentation/sound/SoundMaster.h"
#include "slot/presentation/tween/SimpleTween.h"
#include "slot/presentation/tween/TweenSequence.h"
#include "slot/presentation/wheel/ArrowBeviour.h"
#include "slot/presentation/wheel/Sector.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(WheelController)

namespace {
constexpr std::string_view kTrueText = "true";
constexpr std::string_view kFalseText = "false";

std::string Flag(bool value) { return std::string(value ? kTrueText : kFalseText); }
}  // namespace

void WheelController::Start() {
    GatherSectors();
    ResetPointer(true);
    if (LampsController* lamps = lampsController.Get()) lamps->lampFlash = lampsFlashAtStart;
    randomIndex_ = engine::Random::Range(0, sectorCount_);
    audioSource_ = GetComponent<engine::AudioSource>();
}

void WheelController::Update() { randomIndex_ = engine::Random::Range(0, sectorCount_); }

void WheelController::OnDestroy() { CancelSpin(); }

void WheelController::GatherSectors() {
    sectors_.clear();
    for (Sector* sector : gameObject()->GetComponentsInChildren<Sector>(false)) sectors_.emplace_back(sector);
    sectorCount_ = static_cast<int>(sectors_.size());
    sectorAngle_ = sectorCount_ > 0 ? kFullTurn / static_cast<float>(sectorCount_) : 0.f;
}

void WheelController::OnValidate() {
    mainRotTime = std::max(mainRotTime, 0.1f);
    inRotTime = std::clamp(inRotTime, 0.f, 1.f);
    outRotTime = std::clamp(outRotTime, 0.f, 1.f);
    inRotAngle = std::clamp(inRotAngle, 0.f, 10.f);
    outRotAngle = std::clamp(outRotAngle, 0.f, 10.f);
    spinSpeedMultiplier = std::max(spinSpeedMultiplier, 1);
    spinStartDelay = std::max(spinStartDelay, 0.f);
    lightBlinkCount = std::max(lightBlinkCount, 0);
    if (simulate) {
        GatherSectors();
        simPos = std::max(0, std::min(simPos, sectorCount_ - 1));
    }
}

int WheelController::GetWin(bool& isBigWin) const {
    isBigWin = false;
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(sectors_.size())) return 0;
    const Sector* sector = sectors_[static_cast<std::size_t>(currentIndex_)].Get();
    if (!sector) return 0;
    isBigWin = sector->BigWin();
    return sector->Coins();
}

void WheelController::CancelSectorWin() {
    if (SectorWinBehaviour* highlight = winHighlight_.Get()) engine::Destroy(highlight);
    winHighlight_ = nullptr;
}

void WheelController::SetBlocked(bool blockSpin, bool blockBkgButton) {
    if (blockSpin != blocked) {
        blocked = blockSpin;
        if (!blockSpin) {
            if (ArrowBeviour* arrow = arrowBeviour.Get()) arrow->Show(arrowBlinkCount, kArrowBlinkDelay);
        }
    }
    if (SceneButton* button = spinButton.Get()) button->interactable = !blockSpin;
    if (SceneButton* button = backGroundButton.Get()) button->interactable = !blockBkgButton;
    engine::Log::Info(std::string(kBlockedLog) + Flag(blockSpin) + std::string(kBackgroundBlockedLog) +
                      Flag(blockBkgButton));
}

bool WheelController::SoundOn() const {
    const SoundMaster* sound = SoundMaster::Instance();
    return !sound || sound->SoundOn();
}

float WheelController::Volume() const {
    const SoundMaster* sound = SoundMaster::Instance();
    return sound ? sound->Volume() : 1.f;
}

void WheelController::ResetPointer(bool stopAnimator) {
    engine::Animator* pointer = pointerAnimator.Get();
    if (!pointer) return;
    if (stopAnimator) {
        pointer->SetEnabled(false);
        pointer->speed = 0.f;
    }
    pointer->transform()->SetLocalRotation(engine::Quaternion::identity());
}

void WheelController::StartSpin(Callback completeCallBack) {
    AuManager::PlaySound(kSpinClickSound);
    winSector_ = nullptr;
    if (ArrowBeviour* arrow = arrowBeviour.Get()) arrow->CancelTween();
    if (sequence_) return;
    targetIndex_ = randomIndex_;
    if (debug) engine::Log::Info(std::string(kTargetLog) + std::to_string(targetIndex_));
    SetBlocked(true, true);
    CancelSectorWin();
    if (engine::AudioSource* source = audioSource_.Get()) {
        source->volume = Volume();
        source->Stop();
        if (spinSound && SoundOn()) {
            source->clip = spinSound;
            source->loop = true;
            source->Play();
        }
    }
    spinComplete_ = std::move(completeCallBack);
    Rotate();
}

float WheelController::TotalAngle(int current, int target) const {
    const float s = rotDir == RotDir::ClockWise ? -1.f : 1.f;
    const int d = current - target;
    const float base = d >= 0 ? sectorAngle_ * (static_cast<float>(sectorCount_) - s * static_cast<float>(d))
                              : s * static_cast<float>(target - current) * sectorAngle_;
    return base + static_cast<float>(spinSpeedMultiplier) * kFullTurn;
}

void WheelController::TurnReel(float degrees) {
    if (engine::Transform* reel = Reel.Get()) reel->Rotate({0.f, 0.f, degrees});
}

void WheelController::Rotate() {
    dirSign_ = rotDir == RotDir::ClockWise ? -1.f : 1.f;
    OnValidate();
    if (LampsController* lamps = lampsController.Get()) lamps->lampFlash = lampsFlashDuringSpin;
    if (simulate) targetIndex_ = simPos;
    const float total = TotalAngle(currentIndex_, targetIndex_);
    if (debug) {
        engine::Log::Info(std::string(kTargetLog) + std::to_string(targetIndex_) + std::string(kBaseAngleLog) +
                          std::to_string(total - static_cast<float>(spinSpeedMultiplier) * kFullTurn));
    }

    auto sequence = std::make_shared<TweenSequence>();
    sequence_ = sequence;
    engine::Ref<WheelController> self(this);
    // One turning step: a float tween whose every update turns the disc by s x (previous - new).
    auto turn = [self](float to, float time, float delay, EaseAnim ease, bool drivesPointer,
                       std::function<void()> atEnd) {
        return [self, to, time, delay, ease, drivesPointer, atEnd = std::move(atEnd)](TweenCallback done) {
            WheelController* wheel = self.Get();
            if (!wheel) return;
            auto previous = std::make_shared<float>(0.f);
            SimpleTween::Value(wheel->gameObject(), 0.f, to, time)
                .SetDelay(delay)
                .SetEase(ease)
                .SetOnUpdate([self, previous, drivesPointer](float v) {
                    WheelController* live = self.Get();
                    if (!live) return;
                    const float step = live->dirSign_ * (*previous - v);
                    *previous = v;
                    live->lastRotStep_ = step;
                    live->TurnReel(step);
                    if (drivesPointer) {
                        if (engine::Animator* pointer = live->pointerAnimator.Get()) pointer->speed = std::fabs(step);
                    }
                })
                .AddCompleteCallBack([atEnd, done = std::move(done)] {
                    if (atEnd) atEnd();
                    done();
                });
        };
    };

    if (sectorCount_ > 0) {
        sequence->Add(turn(inRotAngle, inRotTime, spinStartDelay, EaseAnim::EaseLinear, false, nullptr));
        sequence->Add([self, turn, total](TweenCallback done) {
            WheelController* wheel = self.Get();
            if (!wheel) return;
            if (engine::Animator* pointer = wheel->pointerAnimator.Get()) pointer->SetEnabled(true);
            auto main = turn(-(total + wheel->outRotAngle + wheel->inRotAngle), wheel->mainRotTime, 0.f,
                             wheel->mainRotEase, true, [self] {
                                 WheelController* live = self.Get();
                                 if (!live) return;
                                 live->ResetPointer(true);
                                 if (LampsController* lamps = live->lampsController.Get()) {
                                     lamps->lampFlash = live->lampsFlashEnd;
                                 }
                             });
            main(std::move(done));
        });
        sequence->Add(turn(outRotAngle, outRotTime, 0.f, EaseAnim::EaseLinear, false, [self] {
            WheelController* live = self.Get();
            if (!live) return;
            live->ResetPointer(false);
            live->currentIndex_ = live->targetIndex_;
            if (live->currentIndex_ >= 0 && live->currentIndex_ < static_cast<int>(live->sectors_.size())) {
                if (Sector* sector = live->sectors_[static_cast<std::size_t>(live->currentIndex_)].Get()) {
                    engine::Transform* reel = live->Reel.Get();
                    sector->PlayHit(reel ? reel->position() : live->transform()->position());
                    if (live->debug) {
                        engine::Log::Info(std::string(kWinLog) + std::to_string(sector->Coins()) +
                                          std::string(kBigWinLog) + Flag(sector->BigWin()));
                    }
                }
            }
        }));
    }
    sequence->Add([self](TweenCallback done) {
        WheelController* wheel = self.Get();
        if (!wheel) return;
        wheel->ShowSpinResult();
        if (WheelController* live = self.Get()) live->sequence_.reset();
        done();
    });
    sequence->Start();
}

void WheelController::ShowSpinResult() {
    const bool inside = currentIndex_ >= 0 && currentIndex_ < static_cast<int>(sectors_.size());
    winSector_ = inside ? sectors_[static_cast<std::size_t>(currentIndex_)] : engine::Ref<Sector>{};
    SectorWinBehaviour* tmpl = winSectorTemplate.Get();
    engine::Transform* parent = winSectorParent.Get();
    if (tmpl && parent) winHighlight_ = engine::Instantiate(tmpl, parent);
    if (engine::AudioSource* source = audioSource_.Get()) {
        source->Stop();
        const Sector* sector = winSector_.Get();
        if (sector && sector->hitSound && SoundOn()) {
            source->volume = Volume();
            source->PlayOneShot(sector->hitSound);
        }
    }
    bool isBigWin = false;
    const int coins = GetWin(isBigWin);
    Callback complete = std::move(spinComplete_);
    spinComplete_ = nullptr;
    SpinResultEvent.Invoke(coins, isBigWin);
    if (complete) complete();
}

void WheelController::CancelSpin() {
    CancelSectorWin();
    if (sequence_) {
        sequence_->Break();
        sequence_.reset();
    }
    spinComplete_ = nullptr;
    SimpleTween::Cancel(gameObject(), false);
    ResetPointer(true);
}

}  // namespace VantorFW

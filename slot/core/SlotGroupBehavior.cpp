/*
 * Keeps a turning drum and an endless strip in step. BuildReel must run first: it places and fills
 * the tiles and sets the counters a spin relies on. StartSpin then queues the phases in a
 * TweenSequence; each phase tweens an angle, hands the change since its last update to Turn and
 * calls next when it is done. While the strip advances, FillTiles gives new symbols to tiles still
 * above the window, guided by topTile_, filledSteps_, lastFilledTile_ and next, which one phase
 * must leave consistent for the following one. OutTurn finally records the strip position from
 * which the next spin is measured.
 */
#include "slot/core/SlotGroupBehavior.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/audio/AuManager.h"
#include "foundation/time/GameScheduler.h"
#include "slot/core/ListWrapper.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotSymbol.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(SlotGroupBehavior)

// The settings of one started spin, shared by its phases.
struct SlotGroupBehavior::ReelSpinRun {
    float inAngle = 0.f;
    float inTime = 0.f;
    float lastValue = 0.f;  // the tween value the current phase saw last
    EaseAnim inEase = EaseAnim::EaseLinear;
    float startDelay = 0.f;
    float mainTime = 0.f;
    float mainSpread = 0.f;
    // Set by MainTurn rather than StartSpin, because an endless spin learns its target only later.
    float mainAngle = 0.f;
    float outAngle = 0.f;
    float outTime = 0.f;
    EaseAnim outEase = EaseAnim::EaseLinear;
    EaseAnim mainEase = EaseAnim::EaseLinear;
    std::function<void()> completion;
};

void SlotGroupBehavior::Start() { controller_.Reset(GetComponentInParent<SlotController>()); }

std::string SlotGroupBehavior::TileName(int index) {
    // Sixteen bytes hold any 32-bit int with its sign. Index 7 gives Tile_07; 123 is wider than
    // kTileNameDigits and comes out whole as Tile_123.
    char digits[16];
    std::snprintf(digits, sizeof digits, kTileNumberFormat, kTileNameDigits, index);
    return std::string(kTileNamePrefix) + digits;
}

bool SlotGroupBehavior::BuildReel(const std::vector<SlotIcon>& icons, int tileCount, engine::GameObject* tileTemplate) {
    const std::string& reelName = gameObject()->name();
    // All checks come before the first assignment, so a refused call leaves an existing drum and
    // its counters as they were.
    if (symbOrder.empty()) {
        engine::Log::Error(std::string(kEmptyStrip) + reelName);
        return false;
    }
    for (int id : symbOrder) {
        if (id < 0 || id >= static_cast<int>(icons.size())) {
            engine::Log::Error(std::string(kBadStripId) + std::to_string(id) + std::string(kBadStripIdOn) + reelName);
            return false;
        }
    }
    if (tileCount < 1) {
        engine::Log::Error(std::string(kBadTileCount) + reelName);
        return false;
    }
    if (!tileTemplate || !tileTemplate->GetComponent<SlotSymbol>()) {
        engine::Log::Error(std::string(kNoTileTemplate) + reelName);
        return false;
    }

    currOrderPosition_ = 0;
    icons_ = icons;
    tileCount_ = tileCount;
    tiles_.assign(static_cast<std::size_t>(tileCount), {});

    engine::GameObject* drum =
        engine::GameObject::Create(std::string(kDrumNamePrefix) + reelName + std::string(kDrumNameSuffix));
    engine::Transform* group = drum->transform();
    group->SetLocalScale(transform()->lossyScale());
    group->SetParent(transform(), true);
    group->SetLocalPosition(engine::Vector3::zero());
    tilesGroup_.Reset(group);
    // Taken after parenting, because Turn treats this rotation as angle zero and multiplies each
    // drum angle onto it.
    drumBaseRotation_ = group->localRotation();
    drumAngle_ = 0.0;

    tileAngle_ = 360.f / static_cast<float>(tileCount);
    tileAngleRad_ = (360.f / static_cast<float>(tileCount)) * kDegToRad;
    // Flat tiles touch the circle at their middles, so the radius is that of the circle inside a
    // regular polygon whose side is tile plus gap. With 12 tiles of 3.13 + 0.35 the side is 3.48
    // and the radius 1.74 / tan(15 degrees), about 6.49.
    const float radius = (tileSizeY + gapY) * 0.5f / std::tan(tileAngleRad_ / 2.f);

    const int rays = static_cast<int>(rayCasters.size());
    rayCount_ = rays;
    float a0 = 0.f;
    float t0 = 0.f;
    // a0 (radians) and t0 (degrees) are the same angle, that of tile 0 in the lowest row. Three
    // rays start one step below the middle, giving rows at -1, 0 and 1; four rays have m = 1 and
    // start at -1.5, giving -1.5, -0.5, 0.5 and 1.5.
    if (rays % 2 == 1) {
        a0 = -tileAngleRad_;
        t0 = -tileAngle_;
    } else {
        const float m = static_cast<float>(rays / 2 - 1);
        a0 = -(m + 0.5f) * tileAngleRad_;
        t0 = -(m + 0.5f) * tileAngle_;
    }
    // Tile 0 is in the lowest row, so with three rays the top row holds tile 2.
    topTile_ = rays - 1;

    // A tile at angle zero has local z of -radius, so pushing the drum back by radius brings its
    // front to the reel's own plane.
    const engine::Vector3 groupPosition = group->localPosition();
    group->SetLocalPosition({groupPosition.x, groupPosition.y, radius});

    // Replaces the computed start angle by the one that puts tile 0 at the height of the last ray
    // caster, which therefore has to be the lowest. The range test also keeps the argument of asin
    // inside -1 to 1.
    if (baseLink) {
        RayCaster* last = rays > 0 ? rayCasters.back().Get() : nullptr;
        const float y = last ? last->transform()->localPosition().y : 0.f;
        if (last && -radius < y && y < radius) {
            a0 = std::asin((y - group->localPosition().y) / radius);
            t0 = a0 * kRadToDeg;
        } else {
            engine::Log::Warning(std::string(kBaseLinkWarning) + reelName);
        }
    }

    for (int i = 0; i < tileCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(tileTemplate, group);
        SlotSymbol* tile = copy ? copy->GetComponent<SlotSymbol>() : nullptr;
        if (!tile) continue;
        const float a = a0 + static_cast<float>(i) * tileAngleRad_;
        copy->transform()->SetLocalPosition({0.f, radius * std::sin(a), -radius * std::cos(a)});
        copy->transform()->SetLocalEulerAngles({t0 + static_cast<float>(i) * tileAngle_, 0.f, 0.f});
        copy->SetName(TileName(i));
        copy->SetActive(true);  // templates are usually kept inactive in the scene
        tiles_[static_cast<std::size_t>(i)].Reset(tile);
    }
    // Filling in index order puts consecutive strip entries on neighbouring tiles, starting from
    // next. That is 0 on a fresh component; ResetNext brings it back there before a rebuild.
    for (int i = 0; i < tileCount; ++i) FillTile(tiles_[static_cast<std::size_t>(i)].Get());
    lastFilledTile_ = tileCount - 1;

    symbProbabilities_ = GetSymbolProbabilities(icons_);
    currOrderPosition_ = 0;

    // Moves the drum as a spin from position 0 to p would, but at once. For p = 0,
    // GetAngleToPosition returns one whole strip, which ends on the same entry.
    if (randomStartPosition) {
        const int p = engine::Random::Range(0, Length());
        nextOrderPosition_ = p;
        const float d = GetAngleToPosition(p);
        // Refill over the turn before the top tile moves on, as a spin does: the walk then meets
        // every tile that comes around, whatever the strip's length.
        filledSteps_ = 0;
        FillTiles(-d);
        filledSteps_ = 0;
        topTile_ = Wrap(topTile_ + std::abs(engine::math::RoundToInt(d / tileAngle_)), tileCount_);
        Turn(-d);
        currOrderPosition_ = p;
    }
    if (debugTiles_) MarkTopTile();
    return true;
}

// next counts on without wrapping and is reduced only here, so a strip of 30 yields index 2 for
// the 33rd entry taken.
int SlotGroupBehavior::NextStripIndex() {
    const int index = Wrap(next, Length());
    ++next;
    return index;
}

void SlotGroupBehavior::FillTile(SlotSymbol* tile) {
    if (symbOrder.empty()) return;  // a strip emptied in place fills nothing
    // The strip entry is used up before the tile and id are tested. A missing tile thus costs its
    // own symbol only, and the tiles after it still get the right entries.
    const int id = symbOrder[static_cast<std::size_t>(NextStripIndex())];
    if (!tile || id < 0 || id >= static_cast<int>(icons_.size())) return;
    tile->SetIcon(icons_[static_cast<std::size_t>(id)], id);
}

// Angle of the forward way to target, at least one step and at most one whole strip. With 30
// entries and 30-degree tiles, going from 28 to 3 is -25 + 30 = 5 steps, or 150 degrees; from 5 to
// 5 it is all 30 steps, so a reel landing where it stands still turns.
float SlotGroupBehavior::GetAngleToPosition(int target) const {
    int steps = target - currOrderPosition_;
    if (currOrderPosition_ >= target) steps += Length();
    return static_cast<float>(steps) * tileAngle_;
}

// Refills the tiles that come around while the strip advances by angle, counted from the last
// settled topTile_; the sign does not matter. Only tiles after lastFilledTile_ take new entries.
// With 12 tiles, topTile_ 2 and lastFilledTile_ 11, seven steps walk up to tile 11 and fill
// nothing; the eighth reaches index 12, which is tile 0, two rows above the top row, and fills it.
void SlotGroupBehavior::FillTiles(float angle) {
    if (tileCount_ < 1 || tileAngle_ <= 0.f) return;
    const int b = std::abs(engine::math::RoundToInt(angle / tileAngle_));
    bool passedLast = false;
    // Starts on the tile where the previous call stopped, not after it: if that was
    // lastFilledTile_, it has to be met again to set passedLast. An angle that has not grown by a
    // step fills nothing, so calling this on each update is harmless.
    for (int i = topTile_ + filledSteps_; i < topTile_ + b + kRefillMargin + 1; ++i) {
        const int tileIndex = Wrap(i, tileCount_);
        filledSteps_ = i - topTile_;
        if (passedLast) {
            FillTile(tiles_[static_cast<std::size_t>(tileIndex)].Get());
            lastFilledTile_ = tileIndex;
        } else if (tileIndex == lastFilledTile_) {
            passedLast = true;
        }
    }
}

// Sets the rotation from the summed angle instead of rotating the transform a little each time, so
// errors do not build up in the quaternion.
void SlotGroupBehavior::Turn(double degrees) {
    engine::Transform* group = tilesGroup_.Get();
    if (!group) return;
    drumAngle_ = std::fmod(drumAngle_ + degrees, 360.0);
    group->SetLocalRotation(drumBaseRotation_ * engine::Quaternion::Euler(static_cast<float>(drumAngle_), 0.f, 0.f));
}

void SlotGroupBehavior::StartSpin(EaseAnim mainEase, EaseAnim inEase, EaseAnim outEase, float mainTime,
                                  float mainSpread, float inTime, float outTime, float inAngle, float outAngle,
                                  int target, std::function<void()> completion) {
    if (tileCount_ < 1 || !tilesGroup_ || symbOrder.empty()) {
        // Nothing can turn; report the stop so the round does not wait for ever.
        engine::Log::Error(std::string(kNotBuilt) + gameObject()->name());
        if (completion) completion();
        return;
    }
    // Replaces the caller's target, so each simulated spin lands on simPos; kNoTarget there spins
    // endlessly like any other missing target.
    if (simulate) target = simPos;
    nextOrderPosition_ = target == kNoTarget ? kNoTarget : Wrap(target, Length());

    auto run = std::make_shared<ReelSpinRun>();
    spinStartDelay = std::max(0.f, spinStartDelay);
    // The percentage becomes a fraction capped at kMaxSpread. A delay of 0.5 s with 10 per cent
    // gives 0.45 to 0.55 s.
    const float s = std::clamp(static_cast<float>(spinStartRandomize) / 100.f, 0.f, kMaxSpread);
    run->startDelay = engine::Random::Range(spinStartDelay * (1.f - s), spinStartDelay * (1.f + s));
    run->inTime = std::clamp(inTime, 0.f, kMaxPhaseTime);
    run->inAngle = std::clamp(inAngle, 0.f, kMaxPhaseAngle);
    run->outTime = std::clamp(outTime, 0.f, kMaxPhaseTime);
    run->outAngle = std::clamp(outAngle, 0.f, kMaxPhaseAngle);
    run->inEase = inEase;
    run->outEase = outEase;
    run->mainEase = mainEase;
    run->mainTime = mainTime;
    run->mainSpread = mainSpread;
    run->completion = std::move(completion);

    spinSequence_.emplace();
    filledSteps_ = 0;
    // Uses the same delay as the tween in InTurn, so the sound falls together with the first
    // movement.
    GameScheduler::Schedule(run->startDelay, [] { AuManager::PlaySound(kStartSound, {}, 1.f); });

    engine::Ref<SlotGroupBehavior> self(this);
    spinSequence_->Add([self, run](TweenCallback next) {
        if (self) self->InTurn(run, std::move(next));
    });
    // Decided once, here: a spin that starts with a target goes straight from the wind-up to the
    // main turn.
    if (nextOrderPosition_ == kNoTarget) {
        spinSequence_->Add([self, run](TweenCallback next) {
            if (self) self->SpinEndless(run, std::move(next));
        });
    }
    spinSequence_->Add([self, run](TweenCallback next) {
        if (self) self->MainTurn(run, std::move(next));
    });
    spinSequence_->Add([self, run](TweenCallback next) {
        if (self) self->OutTurn(run, std::move(next));
    });
    spinSequence_->Start();
}

// Turns the drum against the spin direction by inAngle. No tile is refilled, since the strip does
// not advance; MainTurn later takes this angle back. The tweened value is absolute, so Turn
// receives only the difference from lastValue.
void SlotGroupBehavior::InTurn(const std::shared_ptr<ReelSpinRun>& run, TweenCallback next) {
    engine::Ref<SlotGroupBehavior> self(this);
    run->lastValue = 0.f;
    SimpleTween::Value(gameObject(), 0.f, run->inAngle, run->inTime)
        .SetEase(run->inEase)
        .SetDelay(run->startDelay)
        .SetOnUpdate([self, run](float v) {
            if (!self) return;
            self->Turn(v - run->lastValue);
            run->lastValue = v;
        })
        .AddCompleteCallBack([self, run, next = std::move(next)] {
            if (!self) return;
            self->Turn(run->inAngle - run->lastValue);  // lands exactly on the end value
            run->lastValue = run->inAngle;
            next();
        });
}

// Advances the strip by exactly one length at constant speed, then repeats or goes on. Whole
// strips bring the same entries back to the rows, so currOrderPosition_ stays valid however often
// this runs. topTile_ does change: 30 steps on 12 tiles take it from 2 to 8.
void SlotGroupBehavior::SpinEndless(const std::shared_ptr<ReelSpinRun>& run, TweenCallback next) {
    engine::Ref<SlotGroupBehavior> self(this);
    const float fullTurn = -(tileAngle_ * static_cast<float>(Length()));
    run->lastValue = 0.f;
    SimpleTween::Value(gameObject(), 0.f, fullTurn, run->mainTime)
        .SetEase(EaseAnim::EaseLinear)
        .SetOnUpdate([self, run](float v) {
            if (!self) return;
            self->Turn(v - run->lastValue);
            run->lastValue = v;
            self->FillTiles(v);
        })
        .AddCompleteCallBack([self, run, fullTurn, next = std::move(next)]() mutable {
            if (!self) return;
            self->Turn(fullTurn - run->lastValue);
            run->lastValue = fullTurn;
            self->FillTiles(fullTurn);
            self->filledSteps_ = 0;
            self->topTile_ = Wrap(self->topTile_ + self->Length(), self->tileCount_);
            // A target is looked at only here, at the end of a whole strip, so one given in
            // mid-turn waits for that turn to finish.
            if (self->nextOrderPosition_ == kNoTarget) {
                self->SpinEndless(run, std::move(next));
            } else {
                next();
            }
        });
}

// Needs nextOrderPosition_ to be set, which holds because SpinEndless goes on only once it is. The
// duration does not depend on the distance, so a larger spinSpeedMultiplier adds whole strips and
// makes the reel faster, not the spin longer.
void SlotGroupBehavior::MainTurn(const std::shared_ptr<ReelSpinRun>& run, TweenCallback next) {
    engine::Ref<SlotGroupBehavior> self(this);
    addRotateTime = std::max(0.f, addRotateTime);
    const float spread = std::clamp(run->mainSpread, 0.f, kMaxSpread);
    const float time =
        addRotateTime + engine::Random::Range((1.f - spread) * run->mainTime, (1.f + spread) * run->mainTime);
    spinSpeedMultiplier = std::max(0, spinSpeedMultiplier);
    run->mainAngle = GetAngleToPosition(nextOrderPosition_) +
                     tileAngle_ * static_cast<float>(Length()) * static_cast<float>(spinSpeedMultiplier);
    if (debugTiles_)
        engine::Log::Info(std::string(kMainAngleLog) + gameObject()->name() + std::string(kEntrySeparator) +
                          std::to_string(run->mainAngle));
    // Also takes back the wind-up and overshoots by outAngle, which OutTurn returns. For 150
    // degrees to the target, one extra strip of 900 and 5 degrees in and out, end is -1060, and 5
    // - 1060 + 5 leaves -1050, which is 35 steps of 30 degrees.
    const float end = -(run->mainAngle + run->outAngle + run->inAngle);
    run->lastValue = 0.f;
    SimpleTween::Value(gameObject(), 0.f, end, time)
        .SetEase(run->mainEase)
        .SetOnUpdate([self, run](float v) {
            if (!self) return;
            self->Turn(v - run->lastValue);
            run->lastValue = v;
            // The first inAngle degrees only undo the wind-up and the last outAngle are overshoot.
            // Between them inAngle + v is the way the strip has really advanced, from 0 to
            // -mainAngle.
            if (-(run->inAngle + run->mainAngle) <= v && v < -run->inAngle) self->FillTiles(run->inAngle + v);
        })
        .AddCompleteCallBack([self, run, end, next = std::move(next)] {
            if (!self) return;
            self->Turn(end - run->lastValue);
            run->lastValue = end;
            // Updates may jump past the last steps, so the rest is filled here. This has to come
            // before topTile_ moves, because FillTiles counts its steps from the old top tile.
            self->FillTiles(run->mainAngle);
            self->topTile_ =
                Wrap(self->topTile_ + std::abs(engine::math::RoundToInt(run->mainAngle / self->tileAngle_)),
                     self->tileCount_);
            if (self->debugTiles_) self->MarkTopTile();
            next();
        });
}

// Returns the overshoot left by MainTurn, then settles the reel. currOrderPosition_ is updated
// before completion runs, so the callback already reads the position where the reel stopped.
void SlotGroupBehavior::OutTurn(const std::shared_ptr<ReelSpinRun>& run, TweenCallback next) {
    engine::Ref<SlotGroupBehavior> self(this);
    run->lastValue = 0.f;
    SimpleTween::Value(gameObject(), 0.f, run->outAngle, run->outTime)
        .SetEase(run->outEase)
        .SetOnUpdate([self, run](float v) {
            if (!self) return;
            self->Turn(v - run->lastValue);
            run->lastValue = v;
        })
        .AddCompleteCallBack([self, run, next = std::move(next)] {
            if (!self) return;
            self->Turn(run->outAngle - run->lastValue);
            // The drum rests on a whole tile step; no rounding creeps in over many spins.
            self->drumAngle_ = std::round(self->drumAngle_ / self->tileAngle_) * self->tileAngle_;
            self->Turn(0.0);
            self->currOrderPosition_ = self->nextOrderPosition_;
            // Copied before completion, which is the caller's code and may change the flag; after
            // it, nothing here reads self.
            const bool scatterEnd = self->isScatterEnd;
            if (run->completion) run->completion();
            next();
            AuManager::PlaySound(scatterEnd ? kScatterStopSound : kStopSound, {}, 1.f);
        });
}

// A finished spin keeps its target in nextOrderPosition_, so calls between spins are ignored, as
// are second ones during a spin. With 30 entries, 31 is taken as 1.
void SlotGroupBehavior::SetNextOrderPosition(int position) {
    if (nextOrderPosition_ != kNoTarget) return;
    nextOrderPosition_ = position == kNoTarget ? kNoTarget : Wrap(position, Length());
}

void SlotGroupBehavior::CancelSpin() {
    SimpleTween::Cancel(gameObject(), false);
    // OnDisable and OnDestroy also come here on a reel that has never spun, when there is no
    // sequence yet.
    if (spinSequence_) spinSequence_->Break();
}

// The strip {0, 1, 1, 2} with three icons gives 0.25, 0.5 and 0.25. Ids outside the list are not
// counted but still belong to the length, so the sum then stays below 1. An empty strip gives
// zeros instead of dividing by zero.
std::vector<float> SlotGroupBehavior::GetSymbolProbabilities(const std::vector<SlotIcon>& iconList) const {
    std::vector<float> probabilities(iconList.size(), 0.f);
    const int length = Length();
    if (length == 0) return probabilities;
    for (int id : symbOrder) {
        if (id >= 0 && id < static_cast<int>(probabilities.size())) probabilities[static_cast<std::size_t>(id)] += 1.f;
    }
    for (float& p : probabilities) p /= static_cast<float>(length);
    return probabilities;
}

int SlotGroupBehavior::GetRaycasterIndex(const RayCaster* rayCaster) const {
    // Without this test a null argument would match the first empty reference in the list.
    if (!rayCaster) return -1;
    for (std::size_t i = 0; i < rayCasters.size(); ++i) {
        if (rayCasters[i].Get() == rayCaster) return static_cast<int>(i);
    }
    return -1;
}

// symbols is emptied first and then follows the order of rayCasters; the pointers are borrowed
// from the tiles.
bool SlotGroupBehavior::HasSymbolInAnyRayCaster(int iconId, std::vector<SlotSymbol*>& symbols) const {
    symbols.clear();
    for (const auto& caster : rayCasters) {
        SlotSymbol* symbol = caster ? caster->Symbol() : nullptr;
        if (symbol && symbol->IconID == iconId) symbols.push_back(symbol);
    }
    return !symbols.empty();
}

// One triple for each start position, wrapping at the end: the strip {5, 6, 7, 8} ends with {7, 8,
// 5} and {8, 5, 6}. The list is a snapshot, so it has to be made again after symbOrder changes.
void SlotGroupBehavior::CreateTriples() {
    triples.clear();
    const int length = Length();
    triples.reserve(static_cast<std::size_t>(length));
    for (int p = 0; p < length; ++p) {
        triples.emplace_back(std::vector<int>{symbOrder[static_cast<std::size_t>(p)],
                                              symbOrder[static_cast<std::size_t>(Wrap(p + 1, length))],
                                              symbOrder[static_cast<std::size_t>(Wrap(p + 2, length))]});
    }
}

// Reads the strip directly and does not need CreateTriples. Each start position is drawn alike, so
// a combination that occurs twice on the strip comes up twice as often.
Triple SlotGroupBehavior::GetRandomTriple() const {
    const int length = Length();
    if (length == 0) return Triple{};
    const int p = engine::Random::Range(0, length);
    return Triple(std::vector<int>{symbOrder[static_cast<std::size_t>(p)],
                                   symbOrder[static_cast<std::size_t>(Wrap(p + 1, length))],
                                   symbOrder[static_cast<std::size_t>(Wrap(p + 2, length))]});
}

std::string SlotGroupBehavior::OrderToJsonString() const {
    return engine::JsonUtility::ToJson(ListWrapperStruct<int>(symbOrder));
}

void SlotGroupBehavior::SetOrderFromJson() {
    engine::Log::Info(std::string(kStripLog) + OrderToJsonString());
    if (orderJsonString.empty()) {
        engine::Log::Info(std::string(kNoJsonStrip) + gameObject()->name());
        return;
    }
    // Parsed into a separate wrapper, so failed parsing or an empty list leaves symbOrder
    // untouched. Tiles already on the drum keep their symbols; a new strip shows only as FillTile
    // reaches them. Ids are checked against the icons in BuildReel, not here.
    ListWrapperStruct<int> wrapper;
    if (!engine::JsonUtility::FromJsonOverwrite(orderJsonString, wrapper)) return;
    if (!wrapper.list.empty()) symbOrder = std::move(wrapper.list);
}

void SlotGroupBehavior::OrderTostring() const {
    std::string text;
    for (std::size_t i = 0; i < symbOrder.size(); ++i) {
        if (i > 0) text += kEntriesSeparator;
        text += std::to_string(i) + std::string(kEntrySeparator) + std::to_string(symbOrder[i]);
    }
    engine::Log::Info(std::string(kStripLog) + text);
}

// Two casters, the second one gone, read as "0 [name] 1 missing ".
std::string SlotGroupBehavior::CheckRaycasters() const {
    if (rayCasters.empty()) return std::string(kNoRayCasters);
    std::string text;
    for (std::size_t i = 0; i < rayCasters.size(); ++i) {
        if (const RayCaster* caster = rayCasters[i].Get()) {
            text += std::to_string(i) + std::string(kRayCasterOpen) + caster->gameObject()->name() +
                    std::string(kRayCasterClose);
        } else {
            text += std::to_string(i) + std::string(kMissingMark);
        }
    }
    return text;
}

// Belongs before BuildReel, which takes the row layout and topTile_ from the number of casters
// and, with baseLink, the height from the last one.
void SlotGroupBehavior::SetDefaultChildRaycasters() {
    rayCasters.clear();
    for (RayCaster* caster : gameObject()->GetComponentsInChildren<RayCaster>(true)) rayCasters.emplace_back(caster);
}

// The old mark is removed by giving the tile its plain name again; otherwise marks would pile up
// as the top tile moves round the drum.
void SlotGroupBehavior::MarkTopTile() {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        SlotSymbol* tile = tiles_[i].Get();
        if (!tile) continue;
        if (tile->gameObject()->name().find(kTopTileMark) != std::string::npos) {
            tile->gameObject()->SetName(TileName(static_cast<int>(i)));
        }
    }
    if (topTile_ >= 0 && topTile_ < static_cast<int>(tiles_.size())) {
        if (SlotSymbol* top = tiles_[static_cast<std::size_t>(topTile_)].Get()) {
            top->gameObject()->SetName(std::string(kTopTileMark) + top->gameObject()->name());
        }
    }
}

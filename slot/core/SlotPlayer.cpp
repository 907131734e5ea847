/*
 * Gives the slot machine its view of the shared player data: coin calls read and write its gold,
 * and its change event is passed on as a whole-coin event. Round win, level and progress are held
 * here; their setters clamp at zero, return early on an unchanged value and store before raising
 * an event. Awake claims the single instance and subscribes, and Start then loads level and
 * progress, reading the preferences only while saveData is set.
 */
#include "slot/core/SlotPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "foundation/data/PlayerData.h"

ENGINE_REGISTER_COMPONENT(SlotPlayer)

void SlotPlayer::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_.Reset(this);
    goldChange_ = PlayerData::I().OnGoldChange.SubscribeScoped([this](double) { ChangeCoinsEvent.Invoke(Coins()); });
}

void SlotPlayer::OnDestroy() {
    goldChange_.Reset();
    // A rejected duplicate gets here as well; the comparison keeps it from clearing the instance
    // that stays.
    if (instance_.Get() == this) instance_.Reset();
}

void SlotPlayer::Start() {
    defCoinsCount = std::max<std::int64_t>(0, defCoinsCount);
    defSocialCoinsCount = std::max<std::int64_t>(0, defSocialCoinsCount);
    levelUpReward = std::max<std::int64_t>(0, levelUpReward);
    loadedCoins_ = saveData ? Coins() : defCoinsCount;
    LoadCoinsEvent.Invoke(Coins());
    level_ = saveData ? std::max(0, engine::Prefs::GetInt(levelKey, 0)) : 1;
    LoadLevelEvent.Invoke(level_);
    UpdateLevelProgress(saveData ? engine::Prefs::GetFloat(progressKey, 0.f) : 0.f, false);
    LoadLevelProgressEvent.Invoke(levelProgress_);
}

std::int64_t SlotPlayer::Coins() const { return static_cast<std::int64_t>(std::trunc(PlayerData::I().Gold())); }

void SlotPlayer::SetCoinsCount(double count) { PlayerData::I().SetGold(count); }

void SlotPlayer::AddCoins(double count) { PlayerData::I().SetGold(PlayerData::I().Gold() + count); }

void SlotPlayer::SetWinCoinsCount(std::int64_t count) {
    const std::int64_t v = std::max<std::int64_t>(0, count);
    if (v == winCoins_) return;
    winCoins_ = v;
    ChangeWinCoinsEvent.Invoke(v);
}

void SlotPlayer::TakeWin() {
    AddCoins(static_cast<double>(winCoins_));
    SetWinCoinsCount(0);
}

bool SlotPlayer::HasMoneyForBet(std::int64_t /*totalBet*/) const { return PlayerData::I().MyDice() > 0; }

void SlotPlayer::SetLevel(int count) {
    const int v = std::max(0, count);
    if (v == level_) return;
    const int oldLevel = level_;
    level_ = v;
    if (saveData) engine::Prefs::SetInt(levelKey, v);
    // Going from level 2 to 5 at 3000 per level gives 9000; going down gives a negative product,
    // cut to 0. The reward is reported to the listeners and not paid here.
    const std::int64_t reward = std::max<std::int64_t>(0, levelUpReward * (static_cast<std::int64_t>(v) - oldLevel));
    ChangeLevelEvent.Invoke(v, reward, useLevelUpReward);
}

void SlotPlayer::UpdateLevelProgress(float p, bool raise) {
    p = std::max(0.f, p);
    if (p >= kLevelPoints) {
        // Whole hundreds, kept within int range for absurd inputs.
        const double gained = std::trunc(std::min<double>(p, std::numeric_limits<int>::max()) / kLevelPoints);
        // At level 3 a progress of 250 gains 2 levels and ends at level 5; the remaining 50 is
        // dropped.
        SetLevel(static_cast<int>(std::min<double>(level_ + gained, std::numeric_limits<int>::max())));
        p = 0.f;
    }
    if (p == levelProgress_) return;
    levelProgress_ = p;
    if (saveData) engine::Prefs::SetFloat(progressKey, p);
    if (raise) ChangeLevelProgressEvent.Invoke(levelProgress_);
}

void SlotPlayer::SetDefaultData() {
    SetCoinsCount(static_cast<double>(defCoinsCount));
    engine::Prefs::SetInt(bonusKey, 0);
    SetLevel(0);
    UpdateLevelProgress(0.f, true);
}

void SlotPlayer::AddSocialCoins() {
    // A stored non-zero value marks the bonus as paid. SetDefaultData writes 0, after which it can
    // be paid again.
    if (engine::Prefs::HasKey(bonusKey) && engine::Prefs::GetInt(bonusKey, 0) != 0) return;
    engine::Prefs::SetInt(bonusKey, 1);
    AddCoins(static_cast<double>(defSocialCoinsCount));
}

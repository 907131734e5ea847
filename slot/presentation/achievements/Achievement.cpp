/*
 * Keeps a clamped count and a claimed flag in memory, backed by the preference store. The load
 * functions fill both without raising events. Later changes of the count go through SetCount or
 * ResetCurrentCount, which store the value and raise the change event. A claim marks the reward as
 * received and then raises its own event; paying the wallet is just one subscriber to that event.
 */
#include "slot/presentation/achievements/Achievement.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "foundation/util/GameLog.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/achievements/AchievementsLine.h"

ENGINE_REGISTER_COMPONENT(Vantor::Achievement)

namespace Vantor {

// A target of 10 with machines A and B gives "10_A,B", and without machines just "10". The suffix
// ends the stored keys, so a different target, or the same machines in another order, reads and
// writes other entries.
std::string Achievement::IdSuffix() const {
    std::string id = std::to_string(targetCount);
    for (std::size_t i = 0; i < machineIDs.size(); ++i) {
        id += i == 0 ? kIdSeparator : kMachineSeparator;
        id += machineIDs[i];
    }
    return id;
}

std::string Achievement::CountKey() const { return LegacyCountKey() + std::string(kIdSeparator) + IdSuffix(); }

std::string Achievement::ReceivedKey() const { return LegacyReceivedKey() + std::string(kIdSeparator) + IdSuffix(); }

std::string Achievement::LegacyCountKey() const {
    return std::string(kKeyPrefix) + std::string(kCountSeparator) + GetUniqueName();
}

std::string Achievement::LegacyReceivedKey() const {
    return std::string(kKeyPrefix) + std::string(kReceivedSeparator) + GetUniqueName();
}

int Achievement::ReadMigrated(const std::string& key, const std::string& legacyKey, int defaultValue) {
    // Only a missing own key is filled, so an old value never overwrites progress already stored
    // under the new one.
    if (!engine::Prefs::HasKey(key) && engine::Prefs::HasKey(legacyKey)) {
        engine::Prefs::SetInt(key, engine::Prefs::GetInt(legacyKey, defaultValue));
        engine::Prefs::DeleteKey(legacyKey);
    }
    return engine::Prefs::GetInt(key, defaultValue);
}

// With a target of 10, a count of 8 plus 5 arrives as 13 and is kept as 10; a negative sum is kept
// as 0.
void Achievement::SetCount(std::int64_t count) {
    // Worked out in 64 bits so a large win cannot wrap the count.
    currentCount_ = static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(count, targetCount), 0));
    // Raised even when clamping leaves the count as it was, for instance at the target.
    ChangeCurrentCountEvent.Invoke(currentCount_, targetCount);
    if (dLog) GameLog::Log(kCountLog, GetUniqueName(), currentCount_);
    engine::Prefs::SetInt(CountKey(), currentCount_);
}

void Achievement::IncCurrentCount() { SetCount(std::min<std::int64_t>(std::int64_t{currentCount_} + 1, targetCount)); }

void Achievement::AddCurrentCount(std::int64_t amount) { SetCount(std::int64_t{currentCount_} + amount); }

void Achievement::ResetCurrentCount() {
    if (currentCount_ == 0) return;
    currentCount_ = 0;
    engine::Prefs::SetInt(CountKey(), 0);
    ChangeCurrentCountEvent.Invoke(0, targetCount);
    GameLog::Log(kResetLog, GetUniqueName());
}

// The upper bound is kept at 0 or more because std::clamp requires its low bound not to exceed the
// high one.
void Achievement::LoadCurrentCount() {
    // A stored value outside the range (a damaged store, a lowered target) is brought back into it.
    currentCount_ = std::clamp(ReadMigrated(CountKey(), LegacyCountKey(), 0), 0, std::max(targetCount, 0));
}

void Achievement::LoadRewardReceived() { rewardReceived_ = ReadMigrated(ReceivedKey(), LegacyReceivedKey(), 0) == 1; }

void Achievement::OnGetRewardEvent() {
    if (!TargetAchieved() || rewardReceived_) return;
    if (paysIntoWallet_ && !SlotPlayer::Instance()) {
        GameLog::LogWarning(kNoWalletLog, GetUniqueName());
        return;
    }
    // Set before the event, so a listener that claims again is turned away above and one that
    // refreshes sees the reward as received.
    rewardReceived_ = true;
    engine::Prefs::SetInt(ReceivedKey(), 1);
    RewardReceivedEvent.Invoke(achReward);
}

AchievementsLine* Achievement::CreateGuiLine(engine::Transform* parent) {
    AchievementsLine* lineTemplate = achievementsLineTemplate.Get();
    if (!lineTemplate) return nullptr;
    return lineTemplate->CreateInstance(parent, this);
}

bool Achievement::CountsMachine(const std::string& machineID) const {
    return machineIDs.empty() || std::find(machineIDs.begin(), machineIDs.end(), machineID) != machineIDs.end();
}

void Achievement::SubscribeRewardPayment() {
    paysIntoWallet_ = true;
    // The wallet is looked up at each payment, so it need not exist yet when this subscription is
    // made.
    rewardPayment_ = RewardReceivedEvent.SubscribeScoped([](int reward) {
        if (SlotPlayer* wallet = SlotPlayer::Instance()) wallet->AddCoins(static_cast<double>(reward));
    });
}

void Achievement::OnDestroy() {
    counting_.Reset();
    rewardPayment_.Reset();
}

}  // namespace Vantor

#pragma once
// One of the kit's coin achievements: a count towards a target kept in the preference store, and a
// reward paid once when the player claims it. Each achievement keeps its own keys, made of its
// kind's unique name, its target and the machines it counts, so tiers of one kind (10 wins, 100
// wins) count and are claimed apart. The keys of older versions held one value per kind: the first
// achievement of a kind to load takes it over once and removes it. The concrete kinds pay their reward
// into the wallet; such an achievement cannot be claimed while there is no wallet, so a claim is
// never recorded without its coins.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/achievements/AchievementsLine.h"

namespace engine {
class Transform;
}

namespace Vantor {

class Achievement : public engine::Behaviour {
    ENGINE_COMPONENT(Achievement, engine::Behaviour)
public:
    static constexpr std::string_view kKeyPrefix = "achievement";
    static constexpr std::string_view kCountSeparator = "_count_";
    static constexpr std::string_view kReceivedSeparator = "_received_";
    static constexpr std::string_view kUniqueName = "base";
    static constexpr std::string_view kIdSeparator = "_";
    static constexpr std::string_view kMachineSeparator = ",";
    static constexpr std::string_view kCountLog = "Achievement count:";
    static constexpr std::string_view kResetLog = "Achievement count reset:";
    static constexpr std::string_view kNoWalletLog = "Achievement: no wallet to pay the reward into, claim refused:";

    // Machines whose events count; empty: every machine.
    std::vector<std::string> machineIDs;
    int targetCount = 0;
    int achReward = 0;
    engine::Ref<AchievementsLine> achievementsLineTemplate;
    bool dLog = false;
    ENGINE_FIELDS(machineIDs, targetCount, achReward, achievementsLineTemplate, dLog)

    // (count, target) after every change of the count.
    engine::Event<int, int> ChangeCurrentCountEvent;
    // (reward) when the reward is claimed.
    engine::Event<int> RewardReceivedEvent;
    // For rows to refresh their state.
    engine::Event<> ResetReceivedEvent;

    int CurrentCount() const { return currentCount_; }
    bool RewardReceived() const { return rewardReceived_; }
    bool TargetAchieved() const { return currentCount_ >= targetCount; }
    int TargetCount() const { return targetCount; }
    int AchReward() const { return achReward; }

    virtual std::string GetUniqueName() const { return std::string(kUniqueName); }
    // Called once by the controller when it starts.
    virtual void Load() {}

    void IncCurrentCount();
    // Adds amount (may be negative); the count stays within 0..targetCount.
    void AddCurrentCount(std::int64_t amount);
    void ResetCurrentCount();
    void LoadCurrentCount();
    void LoadRewardReceived();
    // Claims the reward once the target is reached; a second claim does nothing.
    void OnGetRewardEvent();
    // A row for this achievement under parent, made from the line template; null without one.
    AchievementsLine* CreateGuiLine(engine::Transform* parent);

    std::string CountKey() const;
    std::string ReceivedKey() const;
    // The keys of older versions, shared by every achievement of the kind.
    std::string LegacyCountKey() const;
    std::string LegacyReceivedKey() const;
    // What tells this achievement from others of its kind: the target, then the machines if any.
    std::string IdSuffix() const;

    void OnDestroy() override;

protected:
    // True when machineIDs is empty or lists the machine.
    bool CountsMachine(const std::string& machineID) const;
    // The machine event a counting achievement listens to; dropped when it is destroyed.
    engine::EventSubscription counting_;
    // Pays every claimed reward into the wallet.
    void SubscribeRewardPayment();

private:
    void SetCount(std::int64_t count);
    // The stored value of key; without one, a value under legacyKey moves to key first.
    static int ReadMigrated(const std::string& key, const std::string& legacyKey, int defaultValue);

    int currentCount_ = 0;
    bool rewardReceived_ = false;
    bool paysIntoWallet_ = false;
    engine::EventSubscription rewardPayment_;
};

}  // namespace Vantor

/*
 * Exercises achievements from counting to claiming: game events raise a count that is clipped to
 * the target and written to the preference store, and a complete one pays its reward into the
 * player's gold once. The tests set fields and stored values first, then call Load, which reads
 * the store and begins listening. Persistence is checked by making a second achievement with the
 * same settings, as a restart would. The days-row tests add a timer driven by the fake wall clock,
 * so they advance the clock and then run a frame for the change to be noticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/data/PlayerData.h"
#include "foundation/events/CommonEvents.h"
#include "foundation/time/DateTime.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/achievements/Achievement.h"
#include "slot/presentation/achievements/DaysRowAchievement.h"
#include "slot/presentation/achievements/SpinsCountAchievement.h"
#include "slot/presentation/achievements/WinCoinsAmountAchievement.h"
#include "slot/presentation/achievements/WinCountAchievement.h"
#include "slot/presentation/features/GlobalTimer.h"

namespace {

using Vantor::Achievement;
using Vantor::DaysRowAchievement;
using Vantor::SpinsCountAchievement;
using Vantor::WinCoinsAmountAchievement;
using Vantor::WinCountAchievement;

class AchievementTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // This must follow the base SetUp, which swaps in the empty in-memory store that the
        // player data is loaded from.
        PlayerData::I().Load();
    }

    template <class T>
    static T* Add(int target, int reward, std::vector<std::string> machines = {}) {
        auto* achievement = Make("Achievement")->AddComponent<T>();
        // The preference keys depend on the kind, the target and the machines, so these fields are
        // set before the caller asks for a key or loads.
        achievement->targetCount = target;
        achievement->achReward = reward;
        achievement->machineIDs = std::move(machines);
        return achievement;
    }
    static SlotPlayer* MakeWallet() {
        engine::GameObject* go = Make("Player");
        // The object stays inactive until saveData is off, so the wallet starts with that setting.
        go->SetActive(false);
        go->AddComponent<SlotPlayer>()->saveData = false;
        go->SetActive(true);
        return go->GetComponent<SlotPlayer>();
    }
    static void Spin(const std::string& machine, std::int64_t coins) {
        // A spin with no coins raises the start event alone. A winning one raises start, then win,
        // then coins, so each kind of achievement hears one event per spin.
        CommonEvents::SlotStartSpinEvent.Invoke(machine);
        if (coins > 0) {
            CommonEvents::SlotAnyWinEvent.Invoke(machine);
            CommonEvents::SlotWinCoinsEvent.Invoke(machine, coins);
        }
    }
};

enum class Kind { Spins, Wins, Coins };

struct CountCase {
    const char* what;
    Kind kind;
    std::vector<std::string> machines;
    // The count put in the store before Load, as if left by an earlier session.
    int stored;
    int target;
    std::vector<std::pair<std::string, std::int64_t>> spins;  // (machine, coins won)
    int expected;
};

TEST_F(AchievementTest, CountsTheSpinsWinsAndCoinsOfTheListedMachines) {
    // Two rows go over the target: 9 stored spins plus 2 would be 11 and stay at 10, and 990 coins
    // plus 50 would be 1040 and stay at 1000.
    const std::vector<CountCase> cases = {
        {"no list counts every machine", Kind::Spins, {}, 0, 10, {{"a", 0}, {"b", 5}, {"c", 0}}, 3},
        {"a listed machine alone counts", Kind::Spins, {"a"}, 0, 10, {{"a", 0}, {"b", 0}, {"a", 0}}, 2},
        {"spins stop at the target", Kind::Spins, {}, 9, 10, {{"a", 0}, {"a", 0}}, 10},
        {"only winning spins", Kind::Wins, {}, 0, 10, {{"a", 0}, {"a", 7}, {"b", 1}}, 2},
        {"wins of other machines are ignored", Kind::Wins, {"a", "c"}, 0, 10, {{"b", 7}, {"c", 1}}, 1},
        {"coins add up", Kind::Coins, {}, 0, 1000, {{"a", 120}, {"b", 30}}, 150},
        {"coins reach the target exactly", Kind::Coins, {}, 990, 1000, {{"a", 50}}, 1000},
        {"coins of other machines are ignored", Kind::Coins, {"a"}, 0, 1000, {{"b", 500}, {"a", 5}}, 5},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Several rows share kind, target and machines and so share keys; without a fresh store a
        // row could start from the previous row's values.
        engine::Prefs::UseInMemory();
        Achievement* achievement = nullptr;
        switch (c.kind) {
            case Kind::Spins:
                achievement = Add<SpinsCountAchievement>(c.target, 100, c.machines);
                break;
            case Kind::Wins:
                achievement = Add<WinCountAchievement>(c.target, 100, c.machines);
                break;
            case Kind::Coins:
                achievement = Add<WinCoinsAmountAchievement>(c.target, 100, c.machines);
                break;
        }
        // The stored value has to be in place before Load, which reads it.
        engine::Prefs::SetInt(achievement->CountKey(), c.stored);
        std::vector<std::pair<int, int>> changes;
        achievement->ChangeCurrentCountEvent.Subscribe([&changes](int n, int t) { changes.emplace_back(n, t); });
        achievement->Load();
        EXPECT_EQ(achievement->CurrentCount(), c.stored);
        for (const auto& [machine, coins] : c.spins) Spin(machine, coins);
        EXPECT_EQ(achievement->CurrentCount(), c.expected);
        EXPECT_EQ(engine::Prefs::GetInt(achievement->CountKey()), c.expected);
        ASSERT_FALSE(changes.empty());
        // The last event must carry the final count, whether it came from loading or from a spin.
        EXPECT_EQ(changes.back(), std::make_pair(c.expected, c.target));
        EXPECT_EQ(achievement->TargetAchieved(), c.expected >= c.target);
        // The old achievement has to be gone before the next row, or it would go on hearing that
        // row's spins. The frame lets the destruction finish.
        engine::Destroy(achievement->gameObject());
        Frames(1);
    }
    EXPECT_EQ(CommonEvents::SlotStartSpinEvent.Count(), 0u) << "destroyed achievements stop listening";
    EXPECT_EQ(CommonEvents::SlotAnyWinEvent.Count(), 0u);
    EXPECT_EQ(CommonEvents::SlotWinCoinsEvent.Count(), 0u);
}

TEST_F(AchievementTest, StoredCountIsSharedByKindAndKeptWithinTheTarget) {
    auto* first = Add<SpinsCountAchievement>(5, 10);
    first->Load();
    Spin("a", 0);
    Spin("a", 0);
    auto* second = Add<SpinsCountAchievement>(5, 10);  // same kind, target and machines: same keys
    // This one never calls Load, so the 2 can only come from the store, which shows that the first
    // wrote its count as the spins happened.
    second->LoadCurrentCount();
    EXPECT_EQ(second->CurrentCount(), 2);
    auto* other = Add<WinCountAchievement>(5, 10);
    other->LoadCurrentCount();
    EXPECT_EQ(other->CurrentCount(), 0);
    EXPECT_NE(first->CountKey(), other->CountKey());
    EXPECT_NE(first->CountKey(), first->ReceivedKey());

    // A damaged or out-of-range stored count is read back within 0..target.
    engine::Prefs::SetInt(other->CountKey(), 99);
    other->LoadCurrentCount();
    EXPECT_EQ(other->CurrentCount(), 5);
    engine::Prefs::SetInt(other->CountKey(), -4);
    other->LoadCurrentCount();
    EXPECT_EQ(other->CurrentCount(), 0);
}

TEST_F(AchievementTest, TiersOfOneKindCountAndAreClaimedApart) {
    MakeWallet();
    auto* ten = Add<WinCountAchievement>(2, 10);
    auto* hundred = Add<WinCountAchievement>(5, 100);
    // This one is never loaded; it serves to show that the machine list is part of the key.
    auto* otherMachine = Add<WinCountAchievement>(2, 10, {"b"});
    EXPECT_NE(ten->CountKey(), hundred->CountKey());
    EXPECT_NE(ten->ReceivedKey(), hundred->ReceivedKey());
    EXPECT_NE(ten->CountKey(), otherMachine->CountKey());
    ten->Load();
    hundred->Load();
    Spin("a", 5);
    Spin("a", 5);
    Spin("a", 5);
    // Three wins fill the tier of 2, which stops there, and leave the tier of 5 at 3.
    EXPECT_EQ(ten->CurrentCount(), 2);
    EXPECT_EQ(hundred->CurrentCount(), 3);
    const double before = PlayerData::I().Gold();
    // Only the lower tier is complete and claimed, so the gold rises by its reward of 10.
    ten->OnGetRewardEvent();
    EXPECT_EQ(PlayerData::I().Gold(), before + 10.0);

    // What was stored is each one's own.
    auto* tenAgain = Add<WinCountAchievement>(2, 10);
    auto* hundredAgain = Add<WinCountAchievement>(5, 100);
    tenAgain->LoadRewardReceived();
    hundredAgain->LoadRewardReceived();
    hundredAgain->LoadCurrentCount();
    EXPECT_TRUE(tenAgain->RewardReceived());
    EXPECT_FALSE(hundredAgain->RewardReceived()) << "claiming one tier leaves the others open";
    EXPECT_EQ(hundredAgain->CurrentCount(), 3);
}

TEST_F(AchievementTest, TheOldSharedValuesGoToTheFirstOfTheKindOnce) {
    auto* first = Add<SpinsCountAchievement>(10, 10);
    auto* second = Add<SpinsCountAchievement>(100, 100);
    engine::Prefs::SetInt(first->LegacyCountKey(), 7);
    engine::Prefs::SetInt(first->LegacyReceivedKey(), 1);
    // The order of the two loads decides the outcome: the first takes over the 7 and the claimed
    // mark and removes the old keys, so the second finds nothing and starts at 0.
    first->Load();
    second->Load();
    EXPECT_EQ(first->CurrentCount(), 7);
    EXPECT_TRUE(first->RewardReceived());
    EXPECT_EQ(second->CurrentCount(), 0);
    EXPECT_FALSE(second->RewardReceived());
    EXPECT_FALSE(engine::Prefs::HasKey(first->LegacyCountKey()));
    EXPECT_FALSE(engine::Prefs::HasKey(first->LegacyReceivedKey()));
    // The count has been moved under the first one's own key, so later loads no longer need the
    // old one.
    EXPECT_EQ(engine::Prefs::GetInt(first->CountKey()), 7);
}

TEST_F(AchievementTest, LargeAndNegativeAmountsStayWithinTheRange) {
    auto* coins = Add<WinCoinsAmountAchievement>(1000, 10);
    // Half the 64-bit maximum leaves room for adding the current count without overflow; the sum
    // is then clipped to 1000.
    coins->AddCurrentCount(std::numeric_limits<std::int64_t>::max() / 2);
    EXPECT_EQ(coins->CurrentCount(), 1000);
    coins->AddCurrentCount(-1);
    EXPECT_EQ(coins->CurrentCount(), 999);
    coins->AddCurrentCount(-5000);
    EXPECT_EQ(coins->CurrentCount(), 0);
    // 3 << 33 is six times 2 to the power 32, so its low 32 bits are all zero and a sum cut to 32
    // bits would have stayed at 0.
    coins->AddCurrentCount(std::int64_t{3} << 33);  // would wrap as a 32-bit sum
    EXPECT_EQ(coins->CurrentCount(), 1000);
}

TEST_F(AchievementTest, ResetClearsANonZeroCountOnly) {
    auto* spins = Add<SpinsCountAchievement>(5, 10);
    int changes = 0;
    spins->ChangeCurrentCountEvent.Subscribe([&changes](int, int) { ++changes; });
    spins->ResetCurrentCount();
    // The count is already 0, so the reset raises no event.
    EXPECT_EQ(changes, 0);
    spins->IncCurrentCount();
    spins->ResetCurrentCount();
    // One event comes from the increase to 1 and one from the reset to 0.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(spins->CurrentCount(), 0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::GetInt(spins->CountKey(), -1), 0);
}

TEST_F(AchievementTest, AClaimPaysTheRewardOnceAndIsRemembered) {
    // The wallet must exist before the claim, since a claim without one is refused.
    MakeWallet();
    const double before = PlayerData::I().Gold();
    auto* wins = Add<WinCountAchievement>(2, 250);
    wins->Load();
    std::vector<int> rewards;
    wins->RewardReceivedEvent.Subscribe([&rewards](int r) { rewards.push_back(r); });

    wins->OnGetRewardEvent();  // not complete yet
    EXPECT_FALSE(wins->RewardReceived());
    Spin("a", 10);
    Spin("a", 10);
    ASSERT_TRUE(wins->TargetAchieved());
    wins->OnGetRewardEvent();
    wins->OnGetRewardEvent();  // a second claim pays nothing
    EXPECT_TRUE(wins->RewardReceived());
    EXPECT_EQ(rewards, std::vector<int>{250});
    EXPECT_EQ(PlayerData::I().Gold(), before + 250.0);
    EXPECT_EQ(engine::Prefs::GetInt(wins->ReceivedKey()), 1);

    // After a restart it is still claimed and no longer counts.
    engine::Destroy(wins->gameObject());
    // The frame lets the destroyed achievement leave the win event, so the listener count checked
    // below belongs to the new one alone.
    Frames(1);
    auto* again = Add<WinCountAchievement>(2, 250);
    again->Load();
    EXPECT_TRUE(again->RewardReceived());
    // Load found the reward already claimed and did not subscribe, so no listener is left on the
    // event.
    EXPECT_EQ(CommonEvents::SlotAnyWinEvent.Count(), 0u);
    again->OnGetRewardEvent();
    EXPECT_EQ(PlayerData::I().Gold(), before + 250.0);
}

TEST_F(AchievementTest, OnlyTheStoredValueOneReadsAsClaimed) {
    auto* spins = Add<SpinsCountAchievement>(1, 10);
    // A stored 2 is not taken as claimed, so the flag is compared with 1 and not merely tested for
    // being non-zero. The case of 1 comes last, so the earlier ones start from an unclaimed state.
    for (const auto& [stored, claimed] : std::vector<std::pair<int, bool>>{{0, false}, {2, false}, {1, true}}) {
        engine::Prefs::SetInt(spins->ReceivedKey(), stored);
        spins->LoadRewardReceived();
        EXPECT_EQ(spins->RewardReceived(), claimed) << stored;
    }
}

TEST_F(AchievementTest, AClaimWithoutAWalletIsRefusedAndStaysOpen) {
    auto* spins = Add<SpinsCountAchievement>(1, 300);
    spins->Load();
    // One spin completes the target of 1, so the missing wallet is the only thing in the way of
    // the claim.
    Spin("a", 0);
    engine::LogCapture log;
    spins->OnGetRewardEvent();
    EXPECT_FALSE(spins->RewardReceived());
    // Nothing was written for the refused claim, so a restart would still find the reward open.
    EXPECT_FALSE(engine::Prefs::HasKey(spins->ReceivedKey()));
    EXPECT_TRUE(log.Contains(Achievement::kNoWalletLog));

    MakeWallet();
    const double before = PlayerData::I().Gold();
    // The same achievement can be claimed once a wallet exists, without loading it again.
    spins->OnGetRewardEvent();
    EXPECT_TRUE(spins->RewardReceived());
    EXPECT_EQ(PlayerData::I().Gold(), before + 300.0);
}

class AchievementMachineTest : public slottest::SlotTest {};

TEST_F(AchievementMachineTest, TheMachinesSpinIsCountedUnderItsOwnId) {
    slottest::PlayMachine p = slottest::PlayMachine::Make();
    p.Boot();
    auto* mine = engine::GameObject::Create("Spins")->AddComponent<SpinsCountAchievement>();
    mine->targetCount = 10;
    // The id is taken from the running machine, so this passes only if the machine raises its
    // start event with that same id.
    mine->machineIDs = {p.slot->machineID};
    mine->Load();
    auto* other = engine::GameObject::Create("Wins")->AddComponent<WinCountAchievement>();
    other->targetCount = 10;
    other->machineIDs = {"another machine"};
    other->Load();
    ASSERT_TRUE(p.SpinInteractable());
    p.ClickSpin();
    Frames(1);
    EXPECT_EQ(mine->CurrentCount(), 1);
    // The win is raised by hand under the machine's id; the other achievement lists a different
    // one and must ignore it.
    CommonEvents::SlotAnyWinEvent.Invoke(p.slot->machineID);
    EXPECT_EQ(other->CurrentCount(), 0);
}

class DaysRowAchievementTest : public AchievementTest {
protected:
    DaysRowAchievement* AddDays(int target, int storedCount = 0) {
        engine::GameObject* go = Make("DaysRow");
        go->SetActive(false);
        auto* days = go->AddComponent<DaysRowAchievement>();
        days->targetCount = target;
        days->achReward = 500;
        days->timerDLog = false;
        // The key depends on the target, so the count is stored after targetCount is set. A
        // storedCount of 0 leaves the store untouched, which lets a test make a second row that
        // goes on from the count already saved.
        if (storedCount > 0) engine::Prefs::SetInt(days->CountKey(), storedCount);
        go->SetActive(true);
        return days;
    }
    // This moves the wall clock only. The clock does not follow frames, so a timer notices the
    // jump on the next Frames call.
    void Hours(double h) { clock->AdvanceSeconds(h * 3600.0); }
    // The timer name older versions shared between all days-row achievements.
    static std::string OldTimerName() { return std::string(DaysRowAchievement::kTimerName); }
};

TEST_F(DaysRowAchievementTest, EachPeriodOfPlayAddsOneUntilTheTarget) {
    DaysRowAchievement* days = AddDays(2);
    int passes = 0;
    days->TimePassEvent.AddListener([&passes] { ++passes; });
    days->Load();
    EXPECT_TRUE(days->IsWork());
    EXPECT_TRUE(GlobalTimer::Exist(days->TimerName()));
    Frames(2);
    // Frames alone add nothing: the clock has not moved, so the period has not run out.
    EXPECT_EQ(days->CurrentCount(), 0);

    Hours(24);
    Frames(1);
    EXPECT_EQ(days->CurrentCount(), 1);
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(days->IsWork()) << "a new period starts";
    // The new timer ends a full 24 hours from now, because the next period starts when the last
    // one is counted.
    EXPECT_EQ(GlobalTimer::GetEndTick(days->TimerName()).WallDifferenceMs(DateTime::Now()), 24 * DateTime::kMsPerHour);

    Hours(24);
    Frames(1);
    EXPECT_EQ(days->CurrentCount(), 2);
    EXPECT_TRUE(days->TargetAchieved());
    EXPECT_FALSE(days->IsWork()) << "no period after the target";
    EXPECT_FALSE(GlobalTimer::Exist(days->TimerName()));
    Hours(48);
    Frames(1);
    // Two more days pass without a count or a pass event, as no timer is running.
    EXPECT_EQ(days->CurrentCount(), 2);
    EXPECT_EQ(passes, 2);
}

TEST_F(DaysRowAchievementTest, TicksForwardTheRestOfThePeriod) {
    DaysRowAchievement* days = AddDays(3);
    std::vector<std::tuple<int, int, int, float>> ticks;
    days->TickRestDaysHourMinSecEvent.Subscribe(
        [&ticks](int d, int h, int m, float s) { ticks.emplace_back(d, h, m, s); });
    days->Load();
    clock->AdvanceSeconds(61.0);
    Frames(1);
    ASSERT_EQ(ticks.size(), 1u);
    // 24 hours less 61 seconds leaves 23 hours, 58 minutes and 59 seconds.
    EXPECT_EQ(ticks[0], std::make_tuple(0, 23, 58, 59.f));
    EXPECT_EQ(days->RestHours(), 23.f);
    EXPECT_EQ(days->RestMinutes(), 58.f);
    EXPECT_EQ(days->RestSeconds(), 59.f);
}

TEST_F(DaysRowAchievementTest, AGapLongerThanAPeriodBreaksTheRow) {
    { GlobalTimer previous(OldTimerName(), 0.f, 24.f, 0.f, 0.f); }  // last tick now
    // The last tick is now 30 hours old, longer than the 24-hour period, so Load drops the stored
    // 3 to 0 and starts a new period.
    Hours(30);
    DaysRowAchievement* days = AddDays(5, 3);
    days->Load();
    EXPECT_EQ(days->CurrentCount(), 0);
    EXPECT_EQ(engine::Prefs::GetInt(days->CountKey(), -1), 0);
    EXPECT_TRUE(days->IsWork());
    EXPECT_EQ(GlobalTimer::GetEndTick(days->TimerName()).WallDifferenceMs(DateTime::Now()), 24 * DateTime::kMsPerHour);
}

TEST_F(DaysRowAchievementTest, AShorterGapResumesThePeriodAndCountsItWhenItHasRunOut) {
    { GlobalTimer previous(OldTimerName(), 0.f, 24.f, 0.f, 0.f); }
    // 20 hours is within the 24-hour period, so the row survives and the old timer is resumed with
    // 4 hours to go.
    Hours(20);
    { GlobalTimer stillRunning(OldTimerName()); }  // resumed; the stored last tick stays at the start
    DaysRowAchievement* days = AddDays(5, 2);
    days->Load();
    // Load keeps the count; a period that has run out is counted on a frame and not while loading.
    EXPECT_EQ(days->CurrentCount(), 2);
    Frames(1);
    EXPECT_EQ(days->CurrentCount(), 2);
    Hours(4);
    Frames(1);
    // 20 + 4 hours complete the period, so the count goes from 2 to 3 and a new period begins.
    EXPECT_EQ(days->CurrentCount(), 3);

    // The last tick is refreshed while playing, so a later start within a period goes on counting.
    Hours(1);
    Frames(1);
    engine::Destroy(days->gameObject());
    Frames(1);
    // The new period began at hour 24 and ends at hour 48. The last tick was at hour 25 and it is
    // now hour 48.5: the period is over, but the gap is 23.5 hours, so the row is not broken.
    Hours(23.5);  // past the end of that period, yet within one period of the last tick
    DaysRowAchievement* next = AddDays(5);
    next->Load();
    EXPECT_EQ(next->CurrentCount(), 3);
    Frames(1);
    // The period that ended while nobody played is counted on the first frame, not during Load.
    EXPECT_EQ(next->CurrentCount(), 4);
}

TEST_F(DaysRowAchievementTest, TwoRowsKeepTheirOwnTimers) {
    DaysRowAchievement* week = AddDays(7);
    DaysRowAchievement* month = AddDays(30);
    week->Load();
    month->Load();
    // The target alone sets the two rows apart, and that is enough to give them different timer
    // names.
    EXPECT_NE(week->TimerName(), month->TimerName());
    Hours(24);
    Frames(1);
    ASSERT_EQ(week->CurrentCount(), 1);
    ASSERT_EQ(month->CurrentCount(), 1);
    engine::Destroy(week->gameObject());
    engine::Destroy(month->gameObject());
    Frames(1);

    // Away longer than a period: the first row's fresh timer must not hide the gap from the second.
    Hours(30);
    // No count is passed, so each row reads back the 1 it saved above, and the 0 checked below can
    // only come from the broken row.
    week = AddDays(7);
    month = AddDays(30);
    week->Load();
    month->Load();
    EXPECT_EQ(week->CurrentCount(), 0);
    EXPECT_EQ(month->CurrentCount(), 0);
    EXPECT_TRUE(GlobalTimer::Exist(week->TimerName()));
    EXPECT_TRUE(GlobalTimer::Exist(month->TimerName()));
}

TEST_F(DaysRowAchievementTest, PeriodsLongerThanADayAreNotCutToADay) {
    DaysRowAchievement* days = AddDays(3);
    // The period must be set before Load, which starts the timer with it. 36 hours and 30 minutes
    // are 131400 seconds, or 2190 minutes.
    days->periodHours = 36;
    days->periodMinutes = 30;
    days->Load();
    EXPECT_EQ(days->PeriodSeconds(), 36 * 3600 + 30 * 60);
    EXPECT_EQ(GlobalTimer::GetEndTick(days->TimerName()).WallDifferenceMs(DateTime::Now()),
              (36 * 60 + 30) * DateTime::kMsPerMinute);
}

TEST_F(DaysRowAchievementTest, ACompleteRowStartsNoTimerAndPaysWhenClaimed) {
    MakeWallet();
    const double before = PlayerData::I().Gold();
    // The stored 2 already meets the target of 2, so Load has no period left to time, yet the
    // reward is still open and pays 500.
    DaysRowAchievement* days = AddDays(2, 2);
    days->Load();
    EXPECT_FALSE(days->IsWork());
    EXPECT_FALSE(GlobalTimer::Exist(days->TimerName()));
    days->OnGetRewardEvent();
    EXPECT_EQ(PlayerData::I().Gold(), before + 500.0);
}

}  // namespace

/*
 * Declares one shared object with two kinds of values. Single values have an inline getter and a
 * setter in the source file that skips unchanged input. List values are template methods over one
 * text per list: a read searches that text each time through ReadEntry, and a write goes through
 * SetEntry, which rebuilds the text, stores it and raises the event. No parsed copy of a list is
 * kept, so the text field is the only state to keep right.
 */
#pragma once
// The player's saved values in the preference store, each under its own key and written through
// on every change, each with a change event raised only when the value changes. Coins (Gold,
// Gold2) are doubles stored losslessly as invariant text; four values are key-value lists kept
// as record texts (CommonExtensions::AddVal / GetVal).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "foundation/text/CommonExtensions.h"

// Obtained through I() only. The fields have no locking, so calls from several threads need
// outside coordination.
class PlayerData {
public:
    // Storage keys, one per value.
    static constexpr std::string_view kCollBoxListKey = "PlayerData.CollBoxList";
    // These texts identify values already saved on devices. After a key's text is changed, Load
    // finds nothing under the new one and falls back to the default.
    static constexpr std::string_view kSlotGroupCfgKey = "PlayerData.SlotGroupCfg";
    static constexpr std::string_view kNextMegaWinLeftKey = "PlayerData.NextMegaWinLeft";
    static constexpr std::string_view kMyDiceKey = "PlayerData.MyDice";
    static constexpr std::string_view kSlotRotateCountKey = "PlayerData.SlotRotateCount";
    static constexpr std::string_view kCreditGuideKey = "PlayerData.CreditGuide";
    static constexpr std::string_view kDiamondGuideKey = "PlayerData.DiamondGuide";
    static constexpr std::string_view kCurLevelKey = "PlayerData.CurLevel";
    // Holds text and not a number, because the coin values are doubles. Reading and writing both
    // have to use the string calls.
    static constexpr std::string_view kGoldKey = "PlayerData.Gold";
    static constexpr std::string_view kGold2Key = "PlayerData.Gold2";
    static constexpr std::string_view kSilverKey = "PlayerData.Silver";
    static constexpr std::string_view kEnergyKey = "PlayerData.Energy";
    // One key holds the entire list, so changing a single prop rewrites the text of all props.
    static constexpr std::string_view kPropListKey = "PlayerData.PropList";
    static constexpr std::string_view kCollectionsKey = "PlayerData.Collections";
    static constexpr std::string_view kOfflineListKey = "PlayerData.OfflineList";
    static constexpr std::string_view kDailyListKey = "PlayerData.DailyList";
    static constexpr std::string_view kRegDateKey = "PlayerData.RegDate";
    static constexpr std::string_view kGuideKey = "PlayerData.Guide";
    static constexpr std::string_view kDiamondKey = "PlayerData.Diamond";
    static constexpr std::string_view kNoviceKey = "PlayerData.Novice";
    static constexpr std::string_view kEliCountKey = "PlayerData.EliCount";
    static constexpr std::string_view kMergeCountKey = "PlayerData.MergeCount";
    static constexpr std::string_view kBonusKey = "PlayerData.Bonus";
    static constexpr std::string_view kBonusGuideKey = "PlayerData.BonusGuide";
    // Distinct from kGoldKey: this one stores an int32 and belongs to MyGold.
    static constexpr std::string_view kMyGoldKey = "PlayerData.MyGold";
    static constexpr std::string_view kMyScoreKey = "PlayerData.MyScore";

    // Serves both as the field's first value and as Load's fallback. Changing it affects only
    // players who have nothing stored under the key.
    static constexpr std::int32_t kDefaultMyDice = 10;
    static constexpr std::int32_t kDefaultCurLevel = 1;
    static constexpr std::int32_t kDefaultEnergy = 15;
    // Starting counts of the lists' add operations.
    static constexpr std::int32_t kCollBoxAddStart = 0;
    // Used by AddPropList when a prop has no readable entry: adding 2 then stores 3 + 2 = 5. Plain
    // reads ignore it and use the default the caller passes.
    static constexpr std::int32_t kPropAddStart = 3;
    static constexpr std::int32_t kDailyAddStart = 0;
    // 64-bit like the offline list's values, so the sum in AddOfflineList is computed in 64 bits.
    static constexpr std::int64_t kOfflineAddStart = 0;
    static constexpr std::string_view kBadCoinText = "PlayerData: stored coins do not read: ";

    // The single instance, created with the defaults and loaded on first use.
    static PlayerData& I();

    // Reads every value from the store (its default when absent); raises no event.
    void Load();
    // Writes every value.
    void Save();

    // Values. A setter given the held value does nothing.
    std::int32_t SlotGroupCfg() const { return slotGroupCfg; }
    // No setter checks a range or clamps, so limits such as a lowest level or a non-negative
    // balance are up to the caller.
    void SetSlotGroupCfg(std::int32_t value);
    std::int32_t NextMegaWinLeft() const { return nextMegaWinLeft; }
    void SetNextMegaWinLeft(std::int32_t value);
    std::int32_t MyDice() const { return myDice; }
    void SetMyDice(std::int32_t value);
    std::int32_t SlotRotateCount() const { return slotRotateCount; }
    void SetSlotRotateCount(std::int32_t value);
    std::int32_t CreditGuide() const { return creditGuide; }
    void SetCreditGuide(std::int32_t value);
    std::int32_t DiamondGuide() const { return diamondGuide; }
    void SetDiamondGuide(std::int32_t value);
    std::int32_t CurLevel() const { return curLevel; }
    // Game code that changes levels goes through LevelConfig, whose copy this call does not
    // update.
    void SetCurLevel(std::int32_t value);
    double Gold() const { return gold; }
    void SetGold(double value);
    double Gold2() const { return gold2; }
    void SetGold2(double value);
    std::int32_t Silver() const { return silver; }
    void SetSilver(std::int32_t value);
    std::int32_t Energy() const { return energy; }
    void SetEnergy(std::int32_t value);
    // The reference points at the member, so its text changes with the next SetCollections. Copy
    // it to keep an old value.
    const std::string& Collections() const { return collections; }
    void SetCollections(const std::string& value);
    const std::string& RegDate() const { return regDate; }
    void SetRegDate(const std::string& value);
    std::int32_t Guide() const { return guide; }
    void SetGuide(std::int32_t value);
    float Diamond() const { return diamond; }
    void SetDiamond(float value);
    std::int32_t Novice() const { return novice; }
    void SetNovice(std::int32_t value);
    std::int32_t EliCount() const { return eliCount; }
    void SetEliCount(std::int32_t value);
    std::int32_t MergeCount() const { return mergeCount; }
    void SetMergeCount(std::int32_t value);
    float Bonus() const { return bonus; }
    void SetBonus(float value);
    std::int32_t BonusGuide() const { return bonusGuide; }
    void SetBonusGuide(std::int32_t value);
    std::int32_t MyGold() const { return myGold; }
    void SetMyGold(std::int32_t value);
    std::int32_t MyScore() const { return myScore; }
    void SetMyScore(std::int32_t value);

    // Key-value lists; keys are texts or integers (written in decimal).
    template <class K>
    std::int32_t GetCollBoxList(const K& key, std::int32_t defVal) const {
        // Reading a missing key returns defVal and creates no entry, so two callers with different
        // defaults get different answers.
        return GetInt32(collBoxList, key, defVal);
    }
    template <class K>
    void SetCollBoxList(const K& key, std::int32_t val) {
        // Unlike the single-value setters, this does not compare first: setting the value already
        // held still writes the store and raises the event.
        SetEntry(collBoxList, kCollBoxListKey, OnCollBoxListChange, key, val);
    }
    // Marks the key with the value 1. The call inside has two arguments and so reaches the
    // template above, not this overload again.
    void SetCollBoxList(std::int32_t key) { SetCollBoxList(key, 1); }
    template <class K>
    void AddCollBoxList(const K& key, std::int32_t val) {
        // A read followed by a set: with 4 stored, adding 3 sets 7 and the event reports 7, not 3.
        // A negative val subtracts with no lower limit, and the sum has to stay within int32.
        SetCollBoxList(key, val + GetCollBoxList(key, kCollBoxAddStart));
    }
    // Raises no event, so code that shows these entries has to refresh itself after the call.
    void ClearCollBoxList() { ClearList(collBoxList, kCollBoxListKey); }

    template <class K>
    std::int32_t GetPropList(const K& key, std::int32_t defVal) const {
        // LevelConfig::GetProp reads through here with the prop's starting count as defVal.
        return GetInt32(propList, key, defVal);
    }
    template <class K>
    void SetPropList(const K& key, std::int32_t val) {
        // The stored number is the new total, not a difference. AddPropList is the one that adds.
        SetEntry(propList, kPropListKey, OnPropListChange, key, val);
    }
    void SetPropList(std::int32_t key) { SetPropList(key, 1); }
    template <class K>
    void AddPropList(const K& key, std::int32_t val) {
        // The first add to a prop without an entry starts from kPropAddStart. Spending 1 from such
        // a prop therefore stores 3 - 1 = 2.
        SetPropList(key, val + GetPropList(key, kPropAddStart));
    }
    void ClearPropList() { ClearList(propList, kPropListKey); }

    template <class K>
    std::int32_t GetDailyList(const K& key, std::int32_t defVal) const {
        // Entries stay until they are overwritten or ClearDailyList is called. This class does not
        // clear them when the day changes.
        return GetInt32(dailyList, key, defVal);
    }
    template <class K>
    void SetDailyList(const K& key, std::int32_t val) {
        SetEntry(dailyList, kDailyListKey, OnDailyListChange, key, val);
    }
    void SetDailyList(std::int32_t key) { SetDailyList(key, 1); }
    template <class K>
    void AddDailyList(const K& key, std::int32_t val) {
        // Starts from 0, so the first add stores exactly val.
        SetDailyList(key, val + GetDailyList(key, kDailyAddStart));
    }
    void ClearDailyList() { ClearList(dailyList, kDailyListKey); }

    template <class K>
    std::int64_t GetOfflineList(const K& key, std::int64_t defVal) const {
        // Values are 64-bit here, so an entry too large for int32 reads back whole, where the
        // other lists would return defVal.
        return GetInt64(offlineList, key, defVal);
    }
    template <class K>
    void SetOfflineList(const K& key, std::int64_t val) {
        SetEntry(offlineList, kOfflineListKey, OnOfflineListChange, key, val);
    }
    // The key is 64-bit too, unlike in the other one-argument overloads. The explicit type of the
    // 1 matches the value type of this list.
    void SetOfflineList(std::int64_t key) { SetOfflineList(key, std::int64_t{1}); }
    template <class K>
    void AddOfflineList(const K& key, std::int64_t val) {
        SetOfflineList(key, val + GetOfflineList(key, kOfflineAddStart));
    }
    void ClearOfflineList() { ClearList(offlineList, kOfflineListKey); }

    // The raw list texts.
    const std::string& CollBoxList() const { return collBoxList; }
    // Gives the stored record text itself by reference, and the next set or clear changes it.
    const std::string& PropList() const { return propList; }
    const std::string& OfflineList() const { return offlineList; }
    const std::string& DailyList() const { return dailyList; }

    // Change events, raised after the store write with the new value (lists: key and value).
    engine::Event<const std::string&, std::int32_t> OnCollBoxListChange;
    // Subscribers attach to these members directly on the single instance. Single-value events
    // fire only on a real change, list events on each set.
    engine::Event<std::int32_t> OnSlotGroupCfgChange;
    engine::Event<std::int32_t> OnNextMegaWinLeftChange;
    engine::Event<std::int32_t> OnMyDiceChange;
    engine::Event<std::int32_t> OnSlotRotateCountChange;
    engine::Event<std::int32_t> OnCreditGuideChange;
    engine::Event<std::int32_t> OnDiamondGuideChange;
    engine::Event<std::int32_t> OnCurLevelChange;
    engine::Event<double> OnGoldChange;
    engine::Event<double> OnGold2Change;
    engine::Event<std::int32_t> OnSilverChange;
    engine::Event<std::int32_t> OnEnergyChange;
    // One event covers the whole list, so a listener interested in one prop has to compare the
    // key, which arrives as text even when an integer was given.
    engine::Event<const std::string&, std::int32_t> OnPropListChange;
    engine::Event<const std::string&> OnCollectionsChange;
    // Carries a 64-bit value, so its handlers differ in signature from those of the other list
    // events.
    engine::Event<const std::string&, std::int64_t> OnOfflineListChange;
    engine::Event<const std::string&, std::int32_t> OnDailyListChange;
    engine::Event<const std::string&> OnRegDateChange;
    engine::Event<std::int32_t> OnGuideChange;
    engine::Event<float> OnDiamondChange;
    engine::Event<std::int32_t> OnNoviceChange;
    engine::Event<std::int32_t> OnEliCountChange;
    engine::Event<std::int32_t> OnMergeCountChange;
    engine::Event<float> OnBonusChange;
    engine::Event<std::int32_t> OnBonusGuideChange;
    engine::Event<std::int32_t> OnMyGoldChange;
    engine::Event<std::int32_t> OnMyScoreChange;

    // Coins as stored: the shortest invariant text that reads back the same double.
    static std::string CoinText(double value);
    // Returns defaultValue for empty or unreadable text, and only the unreadable case logs a
    // warning.
    static double ParseCoinText(std::string_view text, double defaultValue);

    // A copy would hold its own fields but write to the same keys, so the two would overwrite each
    // other's values.
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

private:
    // Leaves the member defaults in place. I() calls Load right after construction.
    PlayerData() = default;

    template <class K>
    static std::int32_t GetInt32(const std::string& list, const K& key, std::int32_t defVal) {
        // The bounds passed here keep the result within int32, so the narrowing cast loses
        // nothing.
        return static_cast<std::int32_t>(ReadEntry(list, TextOf(key), defVal, INT32_MIN, INT32_MAX));
    }
    template <class K>
    static std::int64_t GetInt64(const std::string& list, const K& key, std::int64_t defVal) {
        // The bounds span the full type, so only text that is not a 64-bit integer falls back to
        // defVal.
        return ReadEntry(list, TextOf(key), defVal, INT64_MIN, INT64_MAX);
    }
    template <class K, class V>
    void SetEntry(std::string& list, std::string_view storageKey, engine::Event<const std::string&, V>& event,
                  const K& key, V val) {
        // Built once so that the list and the event use the same key text. An integer 5 and the
        // text 5 name the same entry.
        const std::string keyText = TextOf(key);
        list = CommonExtensions::AddVal(list, keyText, val);
        // Stored before the event, so a listener that reads the list or the store already finds
        // the new entry.
        StoreText(storageKey, list);
        // The caller's value is passed on as given and is not read back from the list.
        event.Invoke(keyText, val);
    }
    // The entry's value when it holds a decimal integer within [min, max]; defVal otherwise.
    static std::int64_t ReadEntry(const std::string& list, const std::string& key, std::int64_t defVal,
                                  std::int64_t min, std::int64_t max);
    void ClearList(std::string& list, std::string_view storageKey);
    static void StoreText(std::string_view key, const std::string& text);

    std::string collBoxList;
    std::int32_t slotGroupCfg = 0;
    std::int32_t nextMegaWinLeft = 0;
    // Keep this initialiser and the fallback in Load on the same constant, so a fresh object and
    // an empty store agree.
    std::int32_t myDice = kDefaultMyDice;
    std::int32_t slotRotateCount = 0;
    std::int32_t creditGuide = 0;
    std::int32_t diamondGuide = 0;
    std::int32_t curLevel = kDefaultCurLevel;
    // Doubles hold whole amounts exactly up to 2^53. Beyond that, adding 1 may leave the value
    // unchanged, and the setter then does nothing.
    double gold = 0;
    double gold2 = 0;
    std::int32_t silver = 0;
    std::int32_t energy = kDefaultEnergy;
    // The encoded record text of all entries. Edit it through SetEntry or ClearList only, since
    // they also write the store.
    std::string propList;
    std::string collections;
    std::string offlineList;
    std::string dailyList;
    // Empty means no date has been recorded yet, which LevelConfig::Init tests for.
    std::string regDate;
    std::int32_t guide = 0;
    // A float holds whole numbers exactly only up to 16777216, so larger totals lose single units.
    float diamond = 0;
    std::int32_t novice = 0;
    std::int32_t eliCount = 0;
    std::int32_t mergeCount = 0;
    float bonus = 0;
    std::int32_t bonusGuide = 0;
    std::int32_t myGold = 0;
    std::int32_t myScore = 0;
};

/*
 * Keeps the player's values in memory and mirrors them to the preference store. Load fills the
 * fields once when the instance is created, and from then on getters read memory only. Each
 * single-value setter runs the same three steps: compare and assign, write the store, raise the
 * event. List values arrive through templates in the header, which end in the text helpers here. A
 * new value needs its line in Load and in Save as well as a setter, with the same key and the same
 * store type in all three.
 */
#include "foundation/data/PlayerData.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/text/NumberFormatter.h"

namespace {
// Holds value in field; false when it was held already (exact comparison).
template <class T>
bool Change(T& field, const T& value) {
    // For float and double, NaN never equals itself, so setting NaN counts as a change each time,
    // while 0.0 and -0.0 count as equal.
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

PlayerData& PlayerData::I() {
    static PlayerData* instance = [] {
        auto* created = new PlayerData();
        // Loading happens before the pointer is first handed out, so no caller sees unloaded
        // defaults. Load must not call I() itself, because this initialisation would still be
        // running.
        created->Load();
        return created;
    }();
    // The instance is never deleted, so it can still be used while other static objects are
    // destroyed at exit.
    return *instance;
}

std::string PlayerData::CoinText(double value) { return NumberFormatter::Format(value); }

double PlayerData::ParseCoinText(std::string_view text, double defaultValue) {
    // Load passes an empty text for a key that is absent, so a new player gets the default without
    // a warning.
    if (text.empty()) return defaultValue;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number in range: 12.5 reads, while 12.5x stops early and gives
    // the default. from_chars ignores the locale and accepts neither leading spaces nor a plus
    // sign.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning(std::string(kBadCoinText) + std::string(text));
        return defaultValue;
    }
    return value;
}

std::int64_t PlayerData::ReadEntry(const std::string& list, const std::string& key, std::int64_t defVal,
                                   std::int64_t min, std::int64_t max) {
    const std::optional<std::string> text = CommonExtensions::GetVal(list, key);
    if (!text) return defVal;
    std::int64_t value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // An entry that is empty, has trailing characters or lies outside the bounds counts as
    // missing. For example 3000000000 is returned with the 64-bit bounds but gives defVal with the
    // 32-bit ones.
    if (error != std::errc() || stop != end || value < min || value > max) return defVal;
    return value;
}

// Lets the templates in the header write to the store without the header including engine/Prefs.h.
void PlayerData::StoreText(std::string_view key, const std::string& text) { engine::Prefs::SetString(key, text); }

void PlayerData::ClearList(std::string& list, std::string_view storageKey) {
    // Stores an empty text in place of the list, which Load reads the same way as an absent key.
    // No change event is raised.
    list.clear();
    StoreText(storageKey, list);
}

void PlayerData::Load() {
    using engine::Prefs;
    // Fields are assigned directly and not through the setters, so loading neither writes back to
    // the store nor notifies listeners.
    collBoxList = Prefs::GetString(kCollBoxListKey, "");
    propList = Prefs::GetString(kPropListKey, "");
    offlineList = Prefs::GetString(kOfflineListKey, "");
    dailyList = Prefs::GetString(kDailyListKey, "");
    slotGroupCfg = Prefs::GetInt(kSlotGroupCfgKey, 0);
    nextMegaWinLeft = Prefs::GetInt(kNextMegaWinLeftKey, 0);
    myDice = Prefs::GetInt(kMyDiceKey, kDefaultMyDice);
    slotRotateCount = Prefs::GetInt(kSlotRotateCountKey, 0);
    creditGuide = Prefs::GetInt(kCreditGuideKey, 0);
    diamondGuide = Prefs::GetInt(kDiamondGuideKey, 0);
    curLevel = Prefs::GetInt(kCurLevelKey, kDefaultCurLevel);
    silver = Prefs::GetInt(kSilverKey, 0);
    energy = Prefs::GetInt(kEnergyKey, kDefaultEnergy);
    guide = Prefs::GetInt(kGuideKey, 0);
    novice = Prefs::GetInt(kNoviceKey, 0);
    eliCount = Prefs::GetInt(kEliCountKey, 0);
    mergeCount = Prefs::GetInt(kMergeCountKey, 0);
    bonusGuide = Prefs::GetInt(kBonusGuideKey, 0);
    myGold = Prefs::GetInt(kMyGoldKey, 0);
    myScore = Prefs::GetInt(kMyScoreKey, 0);
    diamond = Prefs::GetFloat(kDiamondKey, 0.f);
    bonus = Prefs::GetFloat(kBonusKey, 0.f);
    // Coin text that does not read becomes 0 in memory. The stored text stays until SetGold
    // changes the value or Save runs.
    gold = ParseCoinText(Prefs::GetString(kGoldKey, ""), 0.0);
    gold2 = ParseCoinText(Prefs::GetString(kGold2Key, ""), 0.0);
    collections = Prefs::GetString(kCollectionsKey, "");
    regDate = Prefs::GetString(kRegDateKey, "");
}

void PlayerData::Save() {
    using engine::Prefs;
    // Raises no events. The setters have already written their own values, so this rewrites the
    // whole set from memory.
    Prefs::SetString(kCollBoxListKey, collBoxList);
    Prefs::SetString(kPropListKey, propList);
    Prefs::SetString(kOfflineListKey, offlineList);
    Prefs::SetString(kDailyListKey, dailyList);
    Prefs::SetInt(kSlotGroupCfgKey, slotGroupCfg);
    Prefs::SetInt(kNextMegaWinLeftKey, nextMegaWinLeft);
    Prefs::SetInt(kMyDiceKey, myDice);
    Prefs::SetInt(kSlotRotateCountKey, slotRotateCount);
    Prefs::SetInt(kCreditGuideKey, creditGuide);
    Prefs::SetInt(kDiamondGuideKey, diamondGuide);
    Prefs::SetInt(kCurLevelKey, curLevel);
    Prefs::SetInt(kSilverKey, silver);
    Prefs::SetInt(kEnergyKey, energy);
    Prefs::SetInt(kGuideKey, guide);
    Prefs::SetInt(kNoviceKey, novice);
    Prefs::SetInt(kEliCountKey, eliCount);
    Prefs::SetInt(kMergeCountKey, mergeCount);
    Prefs::SetInt(kBonusGuideKey, bonusGuide);
    Prefs::SetInt(kMyGoldKey, myGold);
    Prefs::SetInt(kMyScoreKey, myScore);
    Prefs::SetFloat(kDiamondKey, diamond);
    Prefs::SetFloat(kBonusKey, bonus);
    // Coins go through CoinText because they are doubles, and Load expects text under these two
    // keys.
    Prefs::SetString(kGoldKey, CoinText(gold));
    Prefs::SetString(kGold2Key, CoinText(gold2));
    Prefs::SetString(kCollectionsKey, collections);
    Prefs::SetString(kRegDateKey, regDate);
}

void PlayerData::SetSlotGroupCfg(std::int32_t value) {
    // The assignment comes before the event, so a listener that sets the same value again returns
    // here and does not loop.
    if (!Change(slotGroupCfg, value)) return;
    engine::Prefs::SetInt(kSlotGroupCfgKey, slotGroupCfg);
    OnSlotGroupCfgChange.Invoke(slotGroupCfg);
}

void PlayerData::SetNextMegaWinLeft(std::int32_t value) {
    if (!Change(nextMegaWinLeft, value)) return;
    engine::Prefs::SetInt(kNextMegaWinLeftKey, nextMegaWinLeft);
    // Listeners run after both memory and store hold the new value, so a getter called from a
    // listener agrees with the argument.
    OnNextMegaWinLeftChange.Invoke(nextMegaWinLeft);
}

void PlayerData::SetMyDice(std::int32_t value) {
    if (!Change(myDice, value)) return;
    engine::Prefs::SetInt(kMyDiceKey, myDice);
    OnMyDiceChange.Invoke(myDice);
}

void PlayerData::SetSlotRotateCount(std::int32_t value) {
    if (!Change(slotRotateCount, value)) return;
    engine::Prefs::SetInt(kSlotRotateCountKey, slotRotateCount);
    OnSlotRotateCountChange.Invoke(slotRotateCount);
}

void PlayerData::SetCreditGuide(std::int32_t value) {
    if (!Change(creditGuide, value)) return;
    engine::Prefs::SetInt(kCreditGuideKey, creditGuide);
    OnCreditGuideChange.Invoke(creditGuide);
}

void PlayerData::SetDiamondGuide(std::int32_t value) {
    if (!Change(diamondGuide, value)) return;
    engine::Prefs::SetInt(kDiamondGuideKey, diamondGuide);
    OnDiamondGuideChange.Invoke(diamondGuide);
}

void PlayerData::SetCurLevel(std::int32_t value) {
    // Does no clamping and does not inform LevelConfig, which keeps its own copy.
    // LevelConfig::SetCurrentLevel is the call that keeps the two in step.
    if (!Change(curLevel, value)) return;
    engine::Prefs::SetInt(kCurLevelKey, curLevel);
    OnCurLevelChange.Invoke(curLevel);
}

void PlayerData::SetSilver(std::int32_t value) {
    if (!Change(silver, value)) return;
    engine::Prefs::SetInt(kSilverKey, silver);
    OnSilverChange.Invoke(silver);
}

void PlayerData::SetEnergy(std::int32_t value) {
    // Any int32 is accepted, negatives included, so a caller that spends energy has to check the
    // balance first.
    if (!Change(energy, value)) return;
    engine::Prefs::SetInt(kEnergyKey, energy);
    OnEnergyChange.Invoke(energy);
}

void PlayerData::SetGuide(std::int32_t value) {
    if (!Change(guide, value)) return;
    engine::Prefs::SetInt(kGuideKey, guide);
    OnGuideChange.Invoke(guide);
}

void PlayerData::SetNovice(std::int32_t value) {
    if (!Change(novice, value)) return;
    engine::Prefs::SetInt(kNoviceKey, novice);
    OnNoviceChange.Invoke(novice);
}

void PlayerData::SetEliCount(std::int32_t value) {
    if (!Change(eliCount, value)) return;
    engine::Prefs::SetInt(kEliCountKey, eliCount);
    OnEliCountChange.Invoke(eliCount);
}

void PlayerData::SetMergeCount(std::int32_t value) {
    if (!Change(mergeCount, value)) return;
    engine::Prefs::SetInt(kMergeCountKey, mergeCount);
    OnMergeCountChange.Invoke(mergeCount);
}

void PlayerData::SetBonusGuide(std::int32_t value) {
    if (!Change(bonusGuide, value)) return;
    engine::Prefs::SetInt(kBonusGuideKey, bonusGuide);
    OnBonusGuideChange.Invoke(bonusGuide);
}

void PlayerData::SetMyGold(std::int32_t value) {
    // A whole number under its own key, separate from the double held by SetGold. Changing one
    // leaves the other as it was.
    if (!Change(myGold, value)) return;
    engine::Prefs::SetInt(kMyGoldKey, myGold);
    OnMyGoldChange.Invoke(myGold);
}

void PlayerData::SetMyScore(std::int32_t value) {
    if (!Change(myScore, value)) return;
    engine::Prefs::SetInt(kMyScoreKey, myScore);
    OnMyScoreChange.Invoke(myScore);
}

void PlayerData::SetDiamond(float value) {
    // The comparison is exact, so even a tiny rounding difference is written and announced.
    if (!Change(diamond, value)) return;
    engine::Prefs::SetFloat(kDiamondKey, diamond);
    OnDiamondChange.Invoke(diamond);
}

void PlayerData::SetBonus(float value) {
    if (!Change(bonus, value)) return;
    engine::Prefs::SetFloat(kBonusKey, bonus);
    OnBonusChange.Invoke(bonus);
}

void PlayerData::SetGold(double value) {
    if (!Change(gold, value)) return;
    // The text is made from the field just assigned, so the store and memory describe the same
    // double.
    engine::Prefs::SetString(kGoldKey, CoinText(gold));
    OnGoldChange.Invoke(gold);
}

void PlayerData::SetGold2(double value) {
    if (!Change(gold2, value)) return;
    engine::Prefs::SetString(kGold2Key, CoinText(gold2));
    OnGold2Change.Invoke(gold2);
}

void PlayerData::SetCollections(const std::string& value) {
    if (!Change(collections, value)) return;
    engine::Prefs::SetString(kCollectionsKey, collections);
    // The event passes the member itself by reference, so a listener that needs this text after a
    // later change has to copy it.
    OnCollectionsChange.Invoke(collections);
}

void PlayerData::SetRegDate(const std::string& value) {
    // Setting an empty date makes LevelConfig::Init fill in a new one the next time it runs.
    if (!Change(regDate, value)) return;
    engine::Prefs::SetString(kRegDateKey, regDate);
    OnRegDateChange.Invoke(regDate);
}

#pragma once
// The control panel of one machine: the line bet (a 1-based index into the bet table), the number
// of selected pay lines, auto-spin mode with its count and counter, and the free spins left. It
// derives the total bet, raises a change event for each value, keeps the panel texts up to date,
// switches the panel's buttons on and off and spends the spin dice (one per spin; coins are never
// charged, the total bet only scales the win).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "foundation/effects/LongCounterTween.h"
#include "foundation/text/CommonExtensions.h"

namespace engine {
class Text;
}
class AutoSpinButtonBehavior;
class HoldFeature;
class JackPot;
class LinesController;
class SceneButton;
class SlotController;
class SlotMenuController;
class SpinButtonBehavior;

class SlotControls : public engine::Behaviour {
    ENGINE_COMPONENT(SlotControls, engine::Behaviour)
public:
    static constexpr std::string_view kAutoSpinsKeySuffix = "_autoSpins";
    static constexpr std::string_view kNoFreeSpinsText = "";
    static constexpr std::string_view kNoWinText = "";
    static constexpr std::string_view kSelectLinesHint = "Select the lines to play";
    static constexpr std::string_view kPlayHint = "Good luck!";
    static constexpr std::string_view kWinNumberFormat = CommonExtensions::kFmtPlain;
    static constexpr float kInfoMinTime = 0.5f;
    static constexpr float kInfoMaxTime = 2.f;
    static constexpr std::int64_t kInfoCountPerSecond = 100;

    engine::Ref<SlotMenuController> menuController;
    bool manualStop = false;
    bool holdToAutoSpin = true;
    bool saveData = false;
    int maxLineBet = 20;  // the bet table's length once a line bet is set
    int defLineBet = 1;
    bool autoPlayFreeSpins = true;
    int defAutoSpins = 1;
    int maxAutoSpins = 2147483647;
    engine::Ref<engine::Text> LineBetSumText;
    engine::Ref<engine::Text> TotalBetSumText;
    engine::Ref<engine::Text> LinesCountText;
    engine::Ref<engine::Text> FreeSpinText;
    engine::Ref<engine::Text> SpinText;
    engine::Ref<engine::Text> FreeSpinCountText;
    engine::Ref<engine::Text> AutoSpinsCountText;
    engine::Ref<engine::Text> InfoText;
    engine::Ref<engine::Text> WinAmountText;
    engine::Ref<SpinButtonBehavior> spinButton;
    engine::Ref<AutoSpinButtonBehavior> autoSpinButton;
    engine::Ref<HoldFeature> hold;
    engine::Ref<SlotController> slot;
    engine::Ref<LinesController> linesController;
    std::string coinsFormat{CommonExtensions::kFmtPlain};
    ENGINE_FIELDS(menuController, manualStop, holdToAutoSpin, saveData, maxLineBet, defLineBet, autoPlayFreeSpins,
                  defAutoSpins, maxAutoSpins, LineBetSumText, TotalBetSumText, LinesCountText, FreeSpinText, SpinText,
                  FreeSpinCountText, AutoSpinsCountText, InfoText, WinAmountText, spinButton, autoSpinButton, hold,
                  slot, linesController, coinsFormat)

    engine::Event<std::int64_t> ChangeTotalBetEvent;
    engine::Event<std::int64_t> ChangeLineBetEvent;
    engine::Event<int, bool> ChangeSelectedLinesEvent;  // (count, burn)
    engine::Event<int> ChangeFreeSpinsEvent;
    engine::Event<int> ChangeAutoSpinsEvent;
    engine::Event<int, int> ChangeAutoSpinsCounterEvent;  // (counter, count)
    engine::Event<bool> ChangeAutoSpinModeEvent;

    int LineBet() const { return lineBet_; }
    float BetLevel() const { return betLevel_; }
    int SelectedLinesCount() const { return selectedLinesCount_; }
    int FreeSpins() const { return freeSpins_; }
    bool Auto() const { return auto_; }
    int AutoSpinsCounter() const { return autoSpinsCounter_; }
    int AutoSpinCount() const { return autoSpinCount_; }
    const std::vector<engine::Ref<JackPot>>& jackPots() const { return jackPots_; }
    bool SaveData() const { return saveData; }
    bool HoldToAutoSpin() const { return holdToAutoSpin; }
    bool AutoPlayFreeSpins() const { return autoPlayFreeSpins; }
    SpinButtonBehavior* SpinButton() const { return spinButton.Get(); }
    AutoSpinButtonBehavior* AutoSpinButton() const { return autoSpinButton.Get(); }
    HoldFeature* Hold() const { return hold.Get(); }

    // Line bet, clamped to 1..bet table length.
    void SetLineBet(int count);
    void AddLineBet(int count) { SetLineBet(LineBet() + count); }
    void LineBetPlus_Click() { AddLineBet(1); }
    void LineBetMinus_Click() { AddLineBet(-1); }
    // Selects every line, then the highest line bet.
    void MaxBet_Click();
    // bet table[line bet - 1] x the hold multiplier; 0 before a line bet is set.
    std::int64_t TotalBet() const;
    int HoldMultipler() const;
    bool UseHold() const;

    // Count at least 1 and at most the lines controller's line count (0 without lines).
    void SetSelectedLinesCount(int count, bool burn);
    void LinesPlus_Click() { SetSelectedLinesCount(SelectedLinesCount() + 1, true); }
    void LinesMinus_Click() { SetSelectedLinesCount(SelectedLinesCount() - 1, false); }
    bool AnyLineSelected() const { return SelectedLinesCount() > 0; }

    void SetAutoSpinsCount(int count);
    void AddAutoSpins(int count) { SetAutoSpinsCount(AutoSpinCount() + count); }
    void AutoSpinPlus_Click() { AddAutoSpins(1); }
    void AutoSpinMinus_Click() { AddAutoSpins(-1); }
    void SetAutoSpinsCounter(int count);
    void IncAutoSpinsCounter() { SetAutoSpinsCounter(AutoSpinsCounter() + 1); }
    void SetAutoSpinsMode();
    void ResetAutoSpinsMode();

    void SetFreeSpinsCount(int count);
    void AddFreeSpins(int count) { SetFreeSpinsCount(FreeSpins() + count); }
    bool UseFreeSpin();
    void ResetFreeSpins() { SetFreeSpinsCount(0); }
    bool HasFreeSpin() const { return FreeSpins() > 0; }
    bool UseManualStop() const { return manualStop && !Auto(); }
    bool ReelsSpin() const;
    // Spends one spin die; false (nothing spent) without one.
    bool UseDice();
    void SetSpinText(std::string_view text);
    void EndJackPotsWinShow();
    // Jackpots back to their start amounts, default line bet and auto-spin count.
    void SetDefaultData();
    void Refresh();
    void Spin_PointerDown() {}

    void SetControlActivity(bool activity);
    void SetControlActivity(bool activity, bool spinButtonAcivity);
    void SetControlActivity(bool activity, bool spinButtonAcivity, bool autoSpinButtonAcivity);
    // Records the menu's, the lines controller's and each scene button's activity.
    void SaveControlActivity();
    // Puts every recorded object that still exists back to its recorded value; nothing without a record.
    void RestoreControlActivity();

    // The preference key of the auto-spin count.
    std::string AutoSpinsKey() const;

    void Start() override;
    void OnDestroy() override;

private:
    struct SavedActivity {
        enum class Kind { Menu, Lines, SceneButton } kind;
        engine::Ref<engine::Object> object;
        bool activity;
    };

    engine::Routine StartUp();
    void OnBetOptionChanged(int index);
    void OnFreeGamesEnd(int freeSpins);
    void ShowWin(std::int64_t winCoins);
    void ShowInfoHint();
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
    std::string FreeSpinsText(int freeSpins) const;

    int lineBet_ = 0;
    float betLevel_ = 1.f;
    int selectedLinesCount_ = 0;
    int freeSpins_ = 0;
    bool auto_ = false;
    int autoSpinsCounter_ = 0;
    int autoSpinCount_ = 0;
    std::vector<engine::Ref<SceneButton>> sceneButtons_;
    std::optional<LongCounterTween> infoCounter_;
    std::map<std::string, engine::Ref<JackPot>, std::less<>> jackPotsByName_;
    std::vector<engine::Ref<JackPot>> jackPots_;
    std::optional<std::map<std::int64_t, SavedActivity>> savedActivity_;
    std::vector<engine::EventSubscription> subscriptions_;
    bool eventsRegistered_ = false;
};

#pragma once
// A progressive jackpot of a machine, placed below its control panel: an amount stored per machine
// and jackpot name that never falls below the start amount and grows at the end of every spin by
// a fixed number of coins or a percentage of the start amount. It is won when exactly
// symbolsCount symbols of its icon (or of any one icon) are in the reel window after a spin; the
// spin round pays it, shows its celebration and message, and sets it back to its start amount.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/LineWin.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine
class CoinProcAnim;
class LampsController;
class PopUpsController;
class SlotControls;
class SlotController;
class SlotSymbol;

// Const: grow by incValue coins; Percent: by incValue per cent of startAmount.
enum class JackPotIncType { Const = 0, Percent = 1 };

class JackPot : public engine::Behaviour {
    ENGINE_COMPONENT(JackPot, engine::Behaviour)
public:
    static constexpr std::string_view kKeySeparator = "_";
    static constexpr std::string_view kNoMachineId = "machine";
    static constexpr std::string_view kCoinsFormat = "N0";
    static constexpr std::string_view kLoadLog = "JackPot: load ";
    static constexpr std::string_view kWinCaption = "JACKPOT";
    static constexpr float kWinMessageTime = 5.f;  // seconds
    static constexpr int kAnySymbol = -1;

    std::string jpName;
    engine::Ref<SlotController> slot;
    engine::Ref<SlotControls> controls;
    std::vector<engine::Ref<LampsController>> lamps;
    std::vector<engine::Ref<CoinProcAnim>> coinsFountains;
    std::vector<engine::Ref<engine::SpriteRenderer>> winRenderers;
    int jp_symbol_id = kAnySymbol;
    std::int64_t startAmount = 0;
    JackPotIncType incType = JackPotIncType::Const;
    std::int64_t incValue = 1;  // kept >= 0
    int symbolsCount = 7;       // kept >= 1
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::TextMesh> titleTextMesh;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::TextMesh> amountTextMesh;
    std::string coinsFormat{kCoinsFormat};
    engine::Ref<PopUpsController> jackPotWinPuTemplate;  // a message window template
    engine::Ref<engine::GameObject> jackPotWinTemplate;  // the celebration, made on a win
    ENGINE_FIELDS(jpName, slot, controls, lamps, coinsFountains, winRenderers, jp_symbol_id, startAmount, incType,
                  incValue, symbolsCount, titleText, titleTextMesh, amountText, amountTextMesh, coinsFormat,
                  jackPotWinPuTemplate, jackPotWinTemplate)

    engine::Event<std::int64_t> ChangeEvent;  // the new amount
    engine::Event<std::int64_t> LoadEvent;    // the loaded amount

    const std::string& JpName() const { return jpName; }
    std::int64_t Amount() const { return amount_; }
    // The symbols of the last search's win, or null.
    const std::shared_ptr<LineWin::SymbolList>& WinSymbols() const { return winSymbols_; }
    const std::vector<engine::Ref<LampsController>>& Lamps() const { return lamps; }
    const std::vector<engine::Ref<CoinProcAnim>>& CoinsFoutains() const { return coinsFountains; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& WinRenderers() const { return winRenderers; }
    // True when the controls are set and save their data.
    bool SaveData() const;
    // True when the last search found exactly symbolsCount symbols.
    bool HaveWin() const;
    // The storage key: machine id, separator, jackpot name (the object's name without one).
    std::string Key() const;
    // The machine id of the key and of the change notification.
    std::string MachineId() const;

    // Amount = max(startAmount, count); a change is stored (with SaveData) and announced.
    void SetCount(std::int64_t count);
    void Add(std::int64_t count);
    void ResetAmount() { SetCount(startAmount); }
    // The stored amount (with SaveData; raised to startAmount and written back when below it), or
    // startAmount; raises LoadEvent only.
    void Load();
    // The win of the reel window: the first icon group (or jp_symbol_id's group) of exactly
    // symbolsCount symbols. An inactive or disabled jackpot never wins.
    void SearchWin();
    void ClearWin() { winSymbols_.reset(); }
    // Replaces the celebration and the win message of an earlier win with new ones.
    void ShowWin();
    // Closes the win message and removes the celebration of the last win, when there are any.
    void EndWinShow();
    // Every win symbol plays its win animation for showTime seconds; completeCallBack runs when all
    // are done (at once without symbols).
    void ShowWinSymbols(std::string_view winTag, float showTime, std::function<void()> completeCallBack);
    void CancelWinSymbolsShow();
    void SetWinSymbolsParticles(bool show);
    // The stored amount of a jackpot, at least defaultValue.
    static std::int64_t GetJPAmount(std::string_view machine_id, std::string_view jp_name, std::int64_t defaultValue);

    engine::GameObject* winCelebration() const { return winCelebration_.Get(); }
    PopUpsController* winMessage() const { return winMessage_.Get(); }

    void Start() override;

private:
    void Validate();
    void IncreaseOnSpinEnd();
    void ShowAmount(std::int64_t amount);

    std::int64_t amount_ = 0;
    std::shared_ptr<LineWin::SymbolList> winSymbols_;
    // The symbols by icon id, in order of first appearance: the first groupCount_ entries (the
    // storage is kept from search to search).
    std::vector<std::pair<int, LineWin::SymbolList>> iconGroups_;
    std::size_t groupCount_ = 0;
    engine::Ref<PopUpsController> winMessage_;
    engine::Ref<engine::GameObject> winCelebration_;
    std::vector<engine::EventSubscription> subscriptions_;
};

#pragma once
// One win of a spin: a pay line's win, the scatter win, or a jackpot win in the statistics. It
// holds the symbols that made it (a list shared with whoever built it), the free spins, pay and
// multipliers of the paying row, the row's win event, and the icon ids of the symbols taken when
// the record was made. Records are replaced, never edited, by a new search.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/UiEvent.h"

class SlotSymbol;

class LineWin {
public:
    using SymbolList = std::vector<engine::Ref<SlotSymbol>>;

    static constexpr std::string_view kLeadText = "Symbols:";
    static constexpr std::string_view kSymbolSeparator = " ";
    static constexpr std::string_view kMissingSymbol = "none";

    // A record with no symbols, no pay or free spins, multipliers 1 and no event.
    LineWin() = default;
    // Keeps the list itself (not a copy); an absent list gives empty ids.
    LineWin(std::shared_ptr<SymbolList> symbols, int freeSpins, int pay, int payMult, int freeSpinsMult,
            std::optional<engine::UiEvent<>> winEvent);
    // Shares the other's symbol list and takes the ids afresh from it.
    LineWin(const LineWin& other);
    LineWin& operator=(const LineWin& other);
    LineWin(LineWin&&) = default;
    LineWin& operator=(LineWin&&) = default;
    // The copy of other, or a default record when there is none.
    static LineWin CopyOf(const LineWin* other) { return other ? LineWin(*other) : LineWin(); }

    // Makes this the record of a new win over count symbols, keeping its storage: its own list is
    // refilled unless another record or a show shares it, then a new list is made.
    void Refill(SlotSymbol* const* symbols, std::size_t count, int freeSpins, int pay, int payMult, int freeSpinsMult,
                const engine::UiEvent<>& winEvent);

    // A record for keeping: the ids, pay, free spins and multipliers, without the symbol objects
    // (which a strip switch may destroy) and without the event.
    LineWin Detached() const;

    const std::shared_ptr<SymbolList>& Symbols() const { return symbols_; }
    int FreeSpins() const { return freeSpins_; }
    int Pay() const { return pay_; }
    int PayMult() const { return payMult_; }
    int FreeSpinsMult() const { return freeSpinsMult_; }
    // The paying row's win event; null when there is none.
    const engine::UiEvent<>* WinEvent() const { return winEvent_ ? &*winEvent_ : nullptr; }
    const std::vector<int>& SymbolsIDs() const { return symbolsIDs_; }

    // The lead text followed by every symbol's sprite name (a placeholder for a missing one).
    std::string SymbolsToString() const;
    std::string ToString() const { return SymbolsToString(); }
    // True when some symbol's name text equals checkSymbol.
    bool IsSymbol(std::string_view checkSymbol) const;

private:
    static std::string NameOf(const SlotSymbol* symbol);
    void BuildIds();

    std::shared_ptr<SymbolList> symbols_;
    int freeSpins_ = 0;
    int pay_ = 0;
    int payMult_ = 1;
    int freeSpinsMult_ = 1;
    std::optional<engine::UiEvent<>> winEvent_;
    std::vector<int> symbolsIDs_;
};

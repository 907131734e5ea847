/*
 * Builds and copies win records, keeping the icon ids in step with the symbol list. The main
 * constructor, a copy of a record that has a list, and Refill all end in BuildIds, while Detached
 * copies the ids as they are because it drops the list. The text methods read the live symbols
 * instead, so on a detached record they find none.
 */
#include "slot/core/LineWin.h"

#include "slot/core/SlotSymbol.h"

LineWin::LineWin(std::shared_ptr<SymbolList> symbols, int freeSpins, int pay, int payMult, int freeSpinsMult,
                 std::optional<engine::UiEvent<>> winEvent)
    : symbols_(std::move(symbols)),
      freeSpins_(freeSpins),
      pay_(pay),
      payMult_(payMult),
      freeSpinsMult_(freeSpinsMult),
      winEvent_(std::move(winEvent)) {
    BuildIds();
}

LineWin::LineWin(const LineWin& other)
    : symbols_(other.symbols_),
      freeSpins_(other.freeSpins_),
      pay_(other.pay_),
      payMult_(other.payMult_),
      freeSpinsMult_(other.freeSpinsMult_),
      winEvent_(other.winEvent_) {
    if (symbols_) {
        BuildIds();
    } else {
        symbolsIDs_ = other.symbolsIDs_;  // a detached record keeps its ids
    }
}

LineWin& LineWin::operator=(const LineWin& other) {
    // The temporary goes through the copy constructor, so the ids are rebuilt as there, and is
    // then moved in.
    if (this != &other) *this = LineWin(other);
    return *this;
}

void LineWin::Refill(SlotSymbol* const* symbols, std::size_t count, int freeSpins, int pay, int payMult,
                     int freeSpinsMult, const engine::UiEvent<>& winEvent) {
    // After a plain copy the use count is 2, so a new list is made here and the copy keeps its old
    // symbols.
    if (!symbols_ || symbols_.use_count() != 1) symbols_ = std::make_shared<SymbolList>();
    symbols_->clear();
    for (std::size_t i = 0; i < count; ++i) symbols_->emplace_back(symbols[i]);
    freeSpins_ = freeSpins;
    pay_ = pay;
    payMult_ = payMult;
    freeSpinsMult_ = freeSpinsMult;
    winEvent_ = winEvent;
    BuildIds();
}

LineWin LineWin::Detached() const {
    LineWin record;
    record.freeSpins_ = freeSpins_;
    record.pay_ = pay_;
    record.payMult_ = payMult_;
    record.freeSpinsMult_ = freeSpinsMult_;
    record.symbolsIDs_ = symbolsIDs_;
    return record;
}

void LineWin::BuildIds() {
    symbolsIDs_.clear();
    if (!symbols_) return;
    symbolsIDs_.reserve(symbols_->size());
    for (const auto& symbol : *symbols_) {
        // Missing symbols are skipped, so ids and symbols need not line up: three symbols with the
        // second gone give two ids.
        if (symbol) symbolsIDs_.push_back(symbol->IconID);
    }
}

std::string LineWin::NameOf(const SlotSymbol* symbol) {
    if (!symbol) return std::string(kMissingSymbol);
    const auto sprite = symbol->GetIconSprite();
    return sprite ? sprite->name : std::string(kMissingSymbol);
}

std::string LineWin::SymbolsToString() const {
    std::string text(kLeadText);
    if (!symbols_) return text;
    for (const auto& symbol : *symbols_) {
        text += kSymbolSeparator;
        text += NameOf(symbol.Get());
    }
    return text;
}

bool LineWin::IsSymbol(std::string_view checkSymbol) const {
    if (!symbols_) return false;
    for (const auto& symbol : *symbols_) {
        // A missing symbol or sprite reads as "none", so asking for that text matches it.
        if (NameOf(symbol.Get()) == checkSymbol) return true;
    }
    return false;
}

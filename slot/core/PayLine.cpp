/*
 * Models a pay-table row, works out how likely it is to show, and expands it into rows with wilds
 * put in. RebuildLine brings a row to five entries for the constructor that takes a line, CopyOf
 * and ClampLine. Probabilities flow from the reels through ReelProbabilities into a product over
 * the row. GetWildLines first copies the controller's first-position setting into the row, because
 * GetWildPositions reads it, then builds one copy per accepted combination.
 */
#include "slot/core/PayLine.h"

#include <utility>

#include "slot/core/SlotController.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotIcon.h"
#include "slot/core/WildComboCounter.h"

PayLine::PayLine() : line(kLineLength, kAnySymbol) {}

PayLine::PayLine(std::vector<int> newLine, int pay, int freeSpins)
    : line(std::move(newLine)), pay(pay), freeSpins(freeSpins) {
    RebuildLine();
}

PayLine PayLine::CopyOf(const PayLine& pLine) {
    PayLine copy;
    // A source without entries also loses its pay and free spins here: the caller gets the default
    // row of five any.
    if (pLine.line.empty()) return copy;
    copy.pay = pLine.pay;
    copy.freeSpins = pLine.freeSpins;
    copy.winEvent = pLine.winEvent;
    copy.payMult = pLine.payMult;
    copy.freeSpinsMult = pLine.freeSpinsMult;
    copy.line = pLine.line;
    copy.RebuildLine();
    return copy;
}

void PayLine::RebuildLine() {
    std::vector<int> rebuilt(kLineLength, kAnySymbol);
    // {3, 4} becomes {3, 4, -1, -1, -1}, and entries past the fifth are cut.
    for (std::size_t i = 0; i < rebuilt.size() && i < line.size(); ++i) rebuilt[i] = line[i];
    line = std::move(rebuilt);
}

void PayLine::ClampLine(int workLength) {
    RebuildLine();
    // With workLength 3, entries 0 to 2 survive; a negative value counts as 0 and clears the whole
    // row, and 5 or more clears nothing.
    for (int i = workLength < 0 ? 0 : workLength; i < kLineLength; ++i) line[static_cast<std::size_t>(i)] = kAnySymbol;
}

std::vector<std::vector<float>> PayLine::ReelProbabilities(const SlotController* slot) {
    std::vector<std::vector<float>> out;
    if (!slot) return out;
    for (const auto& ref : slot->slotGroupsBeh) {
        const SlotGroupBehavior* reel = ref.Get();
        // A missing reel still adds an empty list so that index r stays the reel's number; a row
        // that names a symbol there gets probability 0.
        out.push_back(reel ? reel->GetSymbolProbabilities(slot->slotIcons) : std::vector<float>{});
    }
    return out;
}

float PayLine::GetProbability(const SlotController* slot) const {
    if (!slot || line.empty()) return 0.f;
    return GetProbability(ReelProbabilities(slot));
}

float PayLine::GetProbability(const std::vector<std::vector<float>>& reelProbabilities) const {
    const int reels = static_cast<int>(reelProbabilities.size());
    // A row needs an entry for each reel; entries beyond the reels are ignored.
    if (line.empty() || static_cast<int>(line.size()) < reels) return 0.f;
    float probability = 1.f;
    for (int r = 0; r < reels; ++r) {
        const int id = line[static_cast<std::size_t>(r)];
        // Any symbol counts as a factor of 1: {2, 2, -1, -1, -1} with 0.1 and 0.2 for id 2 gives
        // 0.02.
        if (id == kAnySymbol) continue;
        const std::vector<float>& probabilities = reelProbabilities[static_cast<std::size_t>(r)];
        // An id no icon has never shows.
        probability *= (id >= 0 && id < static_cast<int>(probabilities.size())) ? probabilities[id] : 0.f;
    }
    return probability;
}

float PayLine::GetPayOutProb(const SlotController* slot) const {
    // A probability of 0.02 and a pay of 50 give 0.02 x 100 x 50 = 100 per cent.
    return GetProbability(slot) * 100.f * static_cast<float>(pay);
}

float PayLine::GetPayOutProb(const std::vector<std::vector<float>>& reelProbabilities) const {
    return GetProbability(reelProbabilities) * 100.f * static_cast<float>(pay);
}

std::vector<int> PayLine::GetWildPositions(int wildId, const SlotController* slot) const {
    std::vector<int> positions;
    if (!slot) return positions;
    const int reels = slot->ReelsCount();
    bool first = true;
    for (int i = 0; i < static_cast<int>(line.size()) && i < reels; ++i) {
        const int id = line[static_cast<std::size_t>(i)];
        if (id == kAnySymbol || id == wildId) continue;
        // The leading symbol is the first entry that is neither any nor wild, so in {-1, 3, 4, -1,
        // -1} it is position 1, not 0.
        if (first) {
            first = false;
            if (!wildInFirstPosition) continue;  // the leading symbol is never replaced
        }
        const bool substitutable = id >= 0 && id < static_cast<int>(slot->slotIcons.size()) &&
                                   slot->slotIcons[static_cast<std::size_t>(id)].useWildSubstitute;
        if (substitutable) positions.push_back(i);
    }
    return positions;
}

std::vector<PayLine> PayLine::GetWildLines(const SlotController* slot) {
    std::vector<PayLine> result;
    if (!slot || !slot->useWild) return result;
    const int wild = slot->wild_id;
    wildInFirstPosition = slot->useWildInFirstPosition;
    WildComboCounter counter(GetWildPositions(wild, slot));
    const int n = static_cast<int>(counter.positions.size());
    // With the first-position setting on, at least one replaceable position keeps its symbol: {3,
    // 3, 3, -1, -1} with a substitutable 3 has n = 3 and at most 2 replaced. With it off the
    // leading 3 is not in the list, so n = 2 and both may be replaced.
    const int maxReplaced = wildInFirstPosition ? n - 1 : n;
    while (counter.NextCombo()) {
        int ones = 0;
        for (int digit : counter.digits) ones += digit;
        if (ones < 1 || ones > maxReplaced) continue;
        PayLine variant = CopyOf(*this);
        for (int k = 0; k < n; ++k) {
            if (counter.digits[static_cast<std::size_t>(k)] == 1) {
                variant.line[static_cast<std::size_t>(counter.positions[static_cast<std::size_t>(k)])] = wild;
            }
        }
        if (variant.IsEqual(this) || ContainsLine(&result, &variant)) continue;
        result.push_back(std::move(variant));
    }
    return result;
}

// Pay and multipliers are not compared, and a row without entries equals nothing, not even another
// such row.
bool PayLine::IsEqual(const PayLine* other) const {
    if (!other || line.empty() || other->line.empty()) return false;
    return line == other->line;
}

bool PayLine::ContainsLine(const std::vector<PayLine>* list, const PayLine* pLine) {
    if (!list || !pLine || pLine->line.empty()) return false;
    for (const PayLine& row : *list) {
        if (row.IsEqual(pLine)) return true;
    }
    return false;
}

// An id out of range or without a sprite still yields a label, so name i belongs to position i.
std::vector<std::string> PayLine::Names(const std::vector<SlotIcon>& icons, int length) const {
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(line.size()) && i < length; ++i) {
        const int id = line[static_cast<std::size_t>(i)];
        if (id == kAnySymbol) {
            names.emplace_back(kAnyLabel);
        } else if (id < 0 || id >= static_cast<int>(icons.size()) || !icons[static_cast<std::size_t>(id)].iconSprite) {
            names.emplace_back(kMissingLabel);
        } else {
            names.push_back(icons[static_cast<std::size_t>(id)].iconSprite->name);
        }
    }
    return names;
}

std::string PayLine::ToString(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int length) const {
    std::string out;
    for (int i = 0; i < static_cast<int>(line.size()) && i < length; ++i) {
        const int id = line[static_cast<std::size_t>(i)];
        if (id == kAnySymbol) {
            out += kAnyLabel;
        } else if (id < 0 || id >= static_cast<int>(sprites.size()) || !sprites[static_cast<std::size_t>(id)]) {
            out += kMissingLabel;
        } else {
            out += sprites[static_cast<std::size_t>(id)]->name;
        }
        if (i != static_cast<int>(line.size()) - 1) out += kSeparator;
    }
    return out;
}

// A row stored with no entries becomes five any and keeps its pay, unlike in CopyOf.
void PayTable::Rebuild() {
    for (PayLine& row : payLines) row.RebuildLine();
}

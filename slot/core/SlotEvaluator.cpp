/*
 * Turns a slot machine into integer tables once, then finds the win for one chosen window per reel
 * by lookups and additions. Build gives the icons small codes and stores, per reel and window, the
 * share that window adds to each line's key. Evaluate sums those shares, and FromKeys turns them
 * into best rows, which AddLine and AddScatter gather into the result. Build has to succeed first,
 * and has to run again after strips, lines or pay tables change, because it copies them. The
 * scratch vectors are shared between evaluations, so one object cannot serve two threads at once.
 */
#include "slot/core/SlotEvaluator.h"

#include <limits>

#include "engine/GameObject.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/PayLine.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/Triple.h"
#include "slot/core/WinController.h"
#include "slot/presentation/lines/LinesController.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The win controller's saturating arithmetic.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMax : kMin;
    return r;
}

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // A product with a zero operand cannot overflow, so comparing the two signs is enough to pick
    // the limit.
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) == (b < 0) ? kMax : kMin;
    return r;
}

// The calculated pay multiplier: 0 counts 1.
std::int64_t G(int v) { return v != 0 ? v : 1; }

// Where a caster's predicted id comes from.
struct Source {
    const RayCaster* caster = nullptr;
    int reel = -1;  // -1: no window writes it, the id stays as it is
    int index = 0;  // in the triple's ordering
};

}  // namespace

bool SlotEvaluator::Build(SlotController& slot) {
    // Everything is emptied before the first early return, so a failed Build leaves no reels and
    // CombinationsCount gives 0. The memo has to go too: its keys are made of the previous
    // snapshot's icon codes.
    reels_.clear();
    lines_.clear();
    rows_.clear();
    windowCodes_.clear();
    memo_.clear();
    scatterRows_.clear();
    WinController* win = slot.winController.Get();
    if (!win) return false;

    // Every reel's windows, as the tools make them.
    std::vector<SlotGroupBehavior*> reels;
    for (const auto& ref : slot.slotGroupsBeh) {
        SlotGroupBehavior* reel = ref.Get();
        if (!reel) return false;
        // This works on the live reel, and has to come before the triples are read here and in the
        // loops below.
        reel->CreateTriples();
        if (reel->triples.empty()) return false;
        reels.push_back(reel);
    }
    if (reels.empty()) return false;

    // SetTriples writes reel i's casters from the top: caster k takes the triple's entry size-1-k;
    // a caster written twice keeps the later write.
    std::vector<Source> sources;
    auto sourceOf = [&sources](const RayCaster* caster) -> Source* {
        for (Source& s : sources)
            if (s.caster == caster) return &s;
        return nullptr;
    };
    for (std::size_t i = 0; i < reels.size(); ++i) {
        const auto& casters = reels[i]->RayCasters();
        // The first triple's length stands for the whole reel; idOf indexes without a check, so
        // each triple of a reel must be at least that long.
        const std::size_t ids = reels[i]->triples.front().ordering.size();
        for (std::size_t k = 0; k < casters.size() && k < ids; ++k) {
            const RayCaster* caster = casters[k].Get();
            if (!caster) continue;
            Source* s = sourceOf(caster);
            if (!s) {
                sources.push_back(Source{caster});
                s = &sources.back();
            }
            s->reel = static_cast<int>(i);
            // With three ids, caster 0 takes entry 2, caster 1 entry 1 and caster 2 entry 0.
            // Casters beyond the number of ids get no source from this reel.
            s->index = static_cast<int>(ids - 1 - k);
        }
    }
    auto idOf = [&](const Source& s, int window) {
        return reels[static_cast<std::size_t>(s.reel)]
            ->triples[static_cast<std::size_t>(window)]
            .ordering[static_cast<std::size_t>(s.index)];
    };

    // The lines the calculated search evaluates, and their casters' sources.
    std::vector<std::vector<Source>> lineSources;
    if (const LinesController* controller = win->linesController.Get()) {
        for (const auto& ref : controller->Lines()) {
            const LineBehavior* line = ref.Get();
            if (!line || !line->gameObject()->activeSelf()) continue;
            std::vector<Source> positions;
            for (const auto& casterRef : line->rayCasters) {
                const RayCaster* caster = casterRef.Get();
                const Source* s = caster ? sourceOf(caster) : nullptr;
                // A caster that no reel writes keeps reel -1 and later supplies its current ID as
                // a constant; a missing one stays as a null caster, so that the line keeps its
                // number of positions.
                positions.push_back(s ? *s : Source{caster});
            }
            lineSources.push_back(std::move(positions));
        }
    }

    // Dense icon codes over every id a line can see; the last code stands for a missing caster.
    std::vector<int> ids;
    // An id's code is its index in ids, in the order of first sight. Since note adds only unknown
    // ids, codes are unique and without gaps, which keeps the key base small.
    auto codeOf = [&ids](int id) {
        for (std::size_t c = 0; c < ids.size(); ++c)
            if (ids[c] == id) return static_cast<int>(c);
        return -1;
    };
    auto note = [&](int id) {
        if (codeOf(id) < 0) ids.push_back(id);
    };
    for (const auto& positions : lineSources) {
        for (const Source& s : positions) {
            if (!s.caster) continue;
            if (s.reel < 0) {
                note(s.caster->ID());
                continue;
            }
            for (int w = 0; w < static_cast<int>(reels[static_cast<std::size_t>(s.reel)]->triples.size()); ++w)
                note(idOf(s, w));
        }
    }
    // With three ids the codes are 0 to 2, a missing caster is 3 and base_ is 4. No pay row is
    // given code 3, so a missing caster matches only a row's "any" position.
    const int noCaster = static_cast<int>(ids.size());
    base_ = ids.size() + 1;
    windowCodes_.resize(reels.size());
    for (std::size_t r = 0; r < reels.size(); ++r) {
        for (const Triple& t : reels[r]->triples) {
            std::vector<int> codes;
            // Ids that no line can see get -1 here; lines never read those entries, because each
            // id at a line's source was noted above.
            for (int id : t.ordering) codes.push_back(codeOf(id));
            windowCodes_[r].push_back(std::move(codes));
        }
    }

    positions_ = lineSources.empty() ? 0 : static_cast<int>(lineSources.front().size());
    sameLength_ = true;
    for (const auto& positions : lineSources)
        sameLength_ = sameLength_ && static_cast<int>(positions.size()) == positions_;
    powers_.assign(static_cast<std::size_t>(positions_) + 1, 1);
    // A key is the line's codes read as digits in base base_, position 0 lowest. The division
    // tests the next power before it is multiplied: with five positions, base 21 gives 4084101
    // keys and fits, while base 22 fails at the last step because 234256 exceeds 4194304 / 22.
    // Once the test has failed the powers may wrap, which does no harm as the memo is then not
    // made and keys are not looked up.
    bool keysFit = sameLength_;
    for (int i = 1; i <= positions_; ++i) {
        keysFit = keysFit && powers_[static_cast<std::size_t>(i - 1)] <= kMaxMemoEntries / base_;
        powers_[static_cast<std::size_t>(i)] = powers_[static_cast<std::size_t>(i - 1)] * base_;
    }

    for (const auto& positions : lineSources) {
        Line line;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Source& s = positions[i];
            line.sourceReel.push_back(s.caster ? s.reel : -1);
            line.sourceIndex.push_back(s.index);
            // The 0 for a position written by a reel is only a placeholder: it is kept out of
            // fixedKey, and BestRowOfLine reads the window's code instead.
            const int fixed = !s.caster ? noCaster : (s.reel < 0 ? codeOf(s.caster->ID()) : 0);
            line.fixedCode.push_back(fixed);
            if (s.reel < 0 || !s.caster) line.fixedKey += static_cast<std::uint64_t>(fixed) * powers_[i];
        }
        lines_.push_back(std::move(line));
    }

    // Per reel and window: each line's key part and the scatters in view. The scatter count runs
    // over every reel's casters, written or not.
    const int scatterId = win->scatterId();
    useScatter_ = win->scatterOn();
    fixedScatters_ = 0;
    reels_.resize(reels.size());
    for (std::size_t r = 0; r < reels.size(); ++r) {
        Reel& reel = reels_[r];
        reel.windows = static_cast<int>(reels[r]->triples.size());
        reel.keyParts.assign(static_cast<std::size_t>(reel.windows) * lines_.size(), 0);
        reel.scatters.assign(static_cast<std::size_t>(reel.windows), 0);
        for (int w = 0; w < reel.windows; ++w) {
            for (std::size_t l = 0; l < lines_.size(); ++l) {
                std::uint64_t part = 0;
                for (std::size_t i = 0; i < lineSources[l].size(); ++i) {
                    const Source& s = lineSources[l][i];
                    if (s.caster && s.reel == static_cast<int>(r))
                        part += static_cast<std::uint64_t>(codeOf(idOf(s, w))) * powers_[i];
                }
                reel.keyParts[static_cast<std::size_t>(w) * lines_.size() + l] = part;
            }
        }
    }
    // Scatter casters, scatter rows and pay rows are read through the win controller's own slot.
    // Without one these tables stay empty and no line or scatter pays.
    if (const SlotController* machine = win->slot()) {
        for (const auto& reelRef : machine->slotGroupsBeh) {
            if (!reelRef) continue;
            for (const auto& casterRef : reelRef->RayCasters()) {
                const RayCaster* caster = casterRef.Get();
                if (!caster) continue;
                const Source* s = sourceOf(caster);
                if (!s || s->reel < 0) {
                    // The ID is read once, now, so this scatter is a constant part of each later
                    // count.
                    if (caster->ID() == scatterId) ++fixedScatters_;
                    continue;
                }
                // The scatter is booked on the reel that writes the caster last, which need not be
                // the reel whose list is being walked.
                Reel& reel = reels_[static_cast<std::size_t>(s->reel)];
                for (int w = 0; w < reel.windows; ++w)
                    if (idOf(*s, w) == scatterId) ++reel.scatters[static_cast<std::size_t>(w)];
            }
        }
        for (const ScatterPay& row : machine->scatterPayTable)
            scatterRows_.push_back(ScatterRow{row.scattersCount, row.pay, row.freeSpins, row.payMult});
    }

    // The working pay table in line codes; a row no line can match is left out.
    if (const SlotController* machine = win->slot()) {
        for (const PayLine& payLine : machine->fullPayTable) {
            // Lines of one length skip the rows shorter than them; lines of several lengths keep
            // every row and check the length per line.
            if (sameLength_ && static_cast<int>(payLine.line.size()) < positions_) continue;
            Row row;
            row.pay = payLine.pay;
            row.freeSpins = payLine.freeSpins;
            row.payMult = payLine.payMult;
            bool possible = true;
            for (std::size_t i = 0; i < payLine.line.size(); ++i) {
                const int id = payLine.line[i];
                if (id < 0) {
                    row.codes.push_back(-1);
                    continue;
                }
                const int code = codeOf(id);
                if (code < 0 && static_cast<int>(i) < positions_ && sameLength_) possible = false;
                // noCaster + 1 equals base_, one above the highest digit a key can hold, so the
                // comparison fails for every icon and for a missing caster.
                row.codes.push_back(code < 0 ? noCaster + 1 : code);  // an id no line shows matches nothing
            }
            if (possible) rows_.push_back(std::move(row));
        }
    }

    // The buffers get their full size here so that evaluations can reuse them without allocating.
    keys_.assign(lines_.size(), 0);
    prefix_.assign(reels_.size(), std::vector<std::uint64_t>(lines_.size(), 0));
    scatterPrefix_.assign(reels_.size() + 1, 0);
    digits_.assign(reels_.size(), 0);
    codeScratch_.assign(static_cast<std::size_t>(positions_), 0);
    for (const auto& positions : lineSources)
        if (positions.size() > codeScratch_.size()) codeScratch_.resize(positions.size());
    if (keysFit && !lines_.empty())
        memo_.assign(static_cast<std::size_t>(powers_[static_cast<std::size_t>(positions_)]), kUnknown);
    return true;
}

std::uint64_t SlotEvaluator::CombinationsCount() const {
    if (reels_.empty()) return 0;
    std::uint64_t count = 1;
    for (const Reel& reel : reels_) count *= static_cast<std::uint64_t>(reel.windows);
    return count;
}

// Since either value is enough to replace the best row, the table order matters and rows_ must
// keep it. With matching rows of 100 coins, then 50 coins and 5 spins, then 60 coins, the second
// wins on spins and the third then wins on coins, so the 60 coin row is returned.
int SlotEvaluator::BestRowOfCodes(const int* codes) const {
    // LineBehavior::FindWinCalc: the first match, replaced by a later one that pays more coins or
    // gives more free spins. The symbol count goes with the row.
    int best = kNoRow;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const Row& row = rows_[k];
        bool match = true;
        for (int i = 0; i < positions_ && match; ++i) {
            const int want = row.codes[static_cast<std::size_t>(i)];
            match = want < 0 || want == codes[i];
        }
        if (!match) continue;
        if (best == kNoRow || rows_[static_cast<std::size_t>(best)].pay < row.pay ||
            rows_[static_cast<std::size_t>(best)].freeSpins < row.freeSpins)
            best = static_cast<int>(k);
    }
    return best;
}

int SlotEvaluator::BestRowOfKey(std::uint64_t key) {
    // The reference is taken before key is divided down below, and stays valid because
    // BestRowOfCodes does not touch memo_. A tuple without a win is stored as kNoRow, which
    // differs from kUnknown, so it is not searched again.
    int& entry = memo_[static_cast<std::size_t>(key)];
    if (entry != kUnknown) return entry;
    for (int i = 0; i < positions_; ++i) {
        // Takes the digits off from position 0 up: in base 4, key 50 gives 2, then 12 % 4 = 0,
        // then 3, the codes {2, 0, 3}.
        codeScratch_[static_cast<std::size_t>(i)] = static_cast<int>(key % base_);
        key /= base_;
    }
    entry = BestRowOfCodes(codeScratch_.data());
    return entry;
}

// Used when there is no memo: it gathers the codes straight from the chosen windows, so it does
// not depend on the keys, and searches the rows on each call.
int SlotEvaluator::BestRowOfLine(const Line& line, const int* windows) {
    const int n = static_cast<int>(line.sourceReel.size());
    for (int i = 0; i < n; ++i) {
        const int reel = line.sourceReel[static_cast<std::size_t>(i)];
        codeScratch_[static_cast<std::size_t>(i)] =
            reel < 0 ? line.fixedCode[static_cast<std::size_t>(i)]
                     : windowCodes_[static_cast<std::size_t>(reel)][static_cast<std::size_t>(windows[reel])]
                                   [static_cast<std::size_t>(line.sourceIndex[static_cast<std::size_t>(i)])];
    }
    // A row shorter than the line never matches (MatchPayLineCalc).
    int best = kNoRow;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const Row& row = rows_[k];
        if (static_cast<int>(row.codes.size()) < n) continue;
        bool match = true;
        for (int i = 0; i < n && match; ++i) {
            const int want = row.codes[static_cast<std::size_t>(i)];
            match = want < 0 || want == codeScratch_[static_cast<std::size_t>(i)];
        }
        if (!match) continue;
        if (best == kNoRow || rows_[static_cast<std::size_t>(best)].pay < row.pay ||
            rows_[static_cast<std::size_t>(best)].freeSpins < row.freeSpins)
            best = static_cast<int>(k);
    }
    return best;
}

// Coins and spins add up over the lines while multipliers multiply: winning rows with 2, 0 and 3
// give 2 * 1 * 3 = 6. A line without a win changes nothing.
void SlotEvaluator::AddLine(int row, Result& result) const {
    if (row < 0) return;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    result.pay = SaturatingAdd(result.pay, r.pay);
    result.freeSpins = SaturatingAdd(result.freeSpins, r.freeSpins);
    result.payMult = SaturatingMul(result.payMult, G(r.payMult));
}

void SlotEvaluator::AddScatter(int scatters, Result& result) const {
    if (!useScatter_) return;
    // WinController::SearchWinCalc: the last matching row counts.
    const ScatterRow* found = nullptr;
    // The count must match exactly: with rows for 3 and 5, four scatters pay nothing. Rows with
    // count 0 are passed over, so a view without scatters cannot win, and the result keeps its
    // defaults of 0, 0 and 1.
    for (const ScatterRow& row : scatterRows_)
        if (row.count > 0 && row.count == scatters) found = &row;
    if (!found) return;
    result.scatterFreeSpins = found->freeSpins;
    result.scatterPay = found->pay;
    result.scatterPayMult = G(found->payMult);
}

// Only one of keys and windows is used for the lines, depending on whether the memo exists, so
// callers must fill both for the same combination.
SlotEvaluator::Result SlotEvaluator::FromKeys(const std::uint64_t* keys, int scatters, const int* windows) {
    Result result;
    if (!memo_.empty()) {
        for (std::size_t l = 0; l < lines_.size(); ++l) AddLine(BestRowOfKey(keys[l]), result);
    } else {
        for (const Line& line : lines_) AddLine(BestRowOfLine(line, windows), result);
    }
    AddScatter(scatters, result);
    return result;
}

// windows needs one entry per reel, each from 0 to WindowsCount - 1; nothing checks the range.
SlotEvaluator::Result SlotEvaluator::Evaluate(const int* windows) {
    int scatters = fixedScatters_;
    for (std::size_t r = 0; r < reels_.size(); ++r)
        scatters += reels_[r].scatters[static_cast<std::size_t>(windows[r])];
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        std::uint64_t key = lines_[l].fixedKey;
        // Plain addition builds the key because each position belongs to one reel or to the fixed
        // part, so digits never carry: in base 4, parts 2, 0 and 48 make 50.
        for (std::size_t r = 0; r < reels_.size(); ++r)
            key += reels_[r].keyParts[static_cast<std::size_t>(windows[r]) * lines_.size() + l];
        keys_[l] = key;
    }
    return FromKeys(keys_.data(), scatters, windows);
}

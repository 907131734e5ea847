#pragma once
// The calculated evaluation of the developer tools on plain arrays. Build takes a snapshot of the
// machine as the calculated search sees it: each reel's windows (its triples), where every ray
// caster's predicted id comes from, the lines active in themselves, the working pay table and the
// scatter rows. Evaluate then gives, for one window per reel, what SetTriples followed by the win
// controller's SearchWinCalc gives, without touching an engine object and without allocating.
//
// A line's best row depends only on the icons under it, so the best row of every icon tuple seen
// is remembered (in a table of one entry per tuple, when the tuples are few enough).
#include <algorithm>
#include <cstdint>
#include <vector>

class SlotController;

class SlotEvaluator {
public:
    // One combination's results, as the calculated search reports them.
    struct Result {
        std::int64_t freeSpins = 0, pay = 0, payMult = 1, scatterFreeSpins = 0, scatterPay = 0, scatterPayMult = 1;
        friend bool operator==(const Result&, const Result&) = default;
    };
    // Tuple tables above this many entries are not made; rows are then matched each time.
    static constexpr std::uint64_t kMaxMemoEntries = std::uint64_t{1} << 22;

    // Builds every reel's triples from its strip and takes the snapshot. False (and nothing to
    // evaluate) without a win controller, or when a reel is missing or has no strip.
    bool Build(SlotController& slot);

    int ReelsCount() const { return static_cast<int>(reels_.size()); }
    // Windows of reel r (the size of its triples list).
    int WindowsCount(int reel) const { return reels_[static_cast<std::size_t>(reel)].windows; }
    // Lines evaluated (active in themselves).
    int LinesCount() const { return static_cast<int>(lines_.size()); }
    std::uint64_t CombinationsCount() const;

    // windows[r]: the triple index of reel r.
    Result Evaluate(const int* windows);
    // Every combination in the order of the tools' odometer (the first all zeros, the last reel
    // fastest): visit(windows, result). Returns the count.
    template <class Visit>
    std::uint64_t ForEachCombination(Visit&& visit);

private:
    static constexpr int kNoRow = -1;
    static constexpr int kUnknown = -2;

    struct Reel {
        int windows = 0;
        // Per window: the key part of every line (lines_.size() entries) and the scatters in view.
        std::vector<std::uint64_t> keyParts;
        std::vector<int> scatters;
    };
    struct Line {
        std::uint64_t fixedKey = 0;  // the part of positions whose id no window writes
        // Per position: the icon code source (reel, index in the triple) or a fixed code.
        std::vector<int> sourceReel;  // -1: fixed
        std::vector<int> sourceIndex;
        std::vector<int> fixedCode;
    };
    struct Row {
        std::vector<int> codes;  // per line position: -1 any, else the icon code
        int pay = 0, freeSpins = 0, payMult = 1, symbols = 0;
    };

    int BestRowOfKey(std::uint64_t key);
    int BestRowOfCodes(const int* codes) const;
    int BestRowOfLine(const Line& line, const int* windows);
    void AddLine(int row, Result& result) const;
    void AddScatter(int scatters, Result& result) const;
    // The results from the lines' keys (or, without a tuple table, from the windows themselves).
    Result FromKeys(const std::uint64_t* keys, int scatters, const int* windows);

    std::vector<Reel> reels_;
    std::vector<Line> lines_;
    std::vector<Row> rows_;
    std::vector<std::vector<std::vector<int>>> windowCodes_;  // [reel][window][index in triple]
    int positions_ = 0;                                       // positions of every line
    bool sameLength_ = true;                                  // every line has positions_ positions
    std::uint64_t base_ = 1;                                  // icon codes, plus one for "no caster"
    std::vector<std::uint64_t> powers_;
    std::vector<int> memo_;  // best row per key, kUnknown until seen; empty when too many keys
    int fixedScatters_ = 0;
    bool useScatter_ = false;
    struct ScatterRow {
        int count = 0, pay = 0, freeSpins = 0, payMult = 1;
    };
    std::vector<ScatterRow> scatterRows_;
    // Reused by every evaluation.
    std::vector<std::uint64_t> keys_;
    std::vector<std::vector<std::uint64_t>> prefix_;  // [reel][line]: the key of the reels before it
    std::vector<int> scatterPrefix_;
    std::vector<int> digits_;
    std::vector<int> codeScratch_;
};

template <class Visit>
std::uint64_t SlotEvaluator::ForEachCombination(Visit&& visit) {
    if (reels_.empty()) return 0;
    const std::size_t lineCount = lines_.size();
    const std::size_t last = reels_.size() - 1;
    digits_.assign(reels_.size(), 0);
    // prefix_[r]: the lines' keys over the fixed positions and reels 0 .. r-1; scatterPrefix_ the same
    // for the scatters in view. Only the entries after a changed reel are made again.
    auto refresh = [&](std::size_t from) {
        for (std::size_t r = std::max<std::size_t>(from, 1); r <= last; ++r) {
            const std::uint64_t* part =
                reels_[r - 1].keyParts.data() + static_cast<std::size_t>(digits_[r - 1]) * lineCount;
            for (std::size_t l = 0; l < lineCount; ++l) prefix_[r][l] = prefix_[r - 1][l] + part[l];
            scatterPrefix_[r] =
                scatterPrefix_[r - 1] + reels_[r - 1].scatters[static_cast<std::size_t>(digits_[r - 1])];
        }
    };
    for (std::size_t l = 0; l < lineCount; ++l) prefix_[0][l] = lines_[l].fixedKey;
    scatterPrefix_[0] = fixedScatters_;
    refresh(1);
    std::uint64_t count = 0;
    const Reel& lastReel = reels_[last];
    for (;;) {
        const std::uint64_t* before = prefix_[last].data();
        const int scattersBefore = scatterPrefix_[last];
        for (int w = 0; w < lastReel.windows; ++w) {
            digits_[last] = w;
            const std::uint64_t* part = lastReel.keyParts.data() + static_cast<std::size_t>(w) * lineCount;
            for (std::size_t l = 0; l < lineCount; ++l) keys_[l] = before[l] + part[l];
            const Result result =
                FromKeys(keys_.data(), scattersBefore + lastReel.scatters[static_cast<std::size_t>(w)], digits_.data());
            visit(static_cast<const int*>(digits_.data()), result);
            ++count;
        }
        // The odometer over the reels before the last one.
        std::size_t j = last;
        while (j > 0 && digits_[j - 1] + 1 == reels_[j - 1].windows) digits_[--j] = 0;
        if (j == 0) break;
        ++digits_[j - 1];
        refresh(j);
    }
    return count;
}

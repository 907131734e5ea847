#pragma once
// The pay table model: a winning symbol combination (PayLine), a scatter row (ScatterPay) and a
// plain list of rows (PayTable). A PayLine's line holds one symbol id per reel, -1 for any symbol;
// the controller expands each row into its wild-substituted variants before evaluating.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

class SlotController;
class SlotIcon;

class PayLine {
public:
    static constexpr int kLineLength = 5;
    static constexpr int kAnySymbol = -1;
    static constexpr std::string_view kAnyLabel = "any";
    static constexpr std::string_view kMissingLabel = "missing";
    static constexpr std::string_view kSeparator = "; ";

    // Five "any" entries.
    PayLine();
    // Takes newLine, pay and free spins, then rebuilds the line to five entries.
    PayLine(std::vector<int> newLine, int pay, int freeSpins);
    // The variant copy: pay, free spins, win event and multipliers of the source with a fresh
    // rebuilt line; a source without a line gives a default row.
    static PayLine CopyOf(const PayLine& pLine);

    // line = five entries: the old entry where there was one, else -1.
    void RebuildLine();
    // RebuildLine, then entries from workLength on become -1.
    void ClampLine(int workLength);
    // Probability that a spin shows this combination on the controller's reels (single precision).
    float GetProbability(const SlotController* slot) const;
    // The same from each reel's symbol probabilities (reelProbabilities[r][id], as
    // SlotGroupBehavior::GetSymbolProbabilities gives them; an empty list for a missing reel).
    float GetProbability(const std::vector<std::vector<float>>& reelProbabilities) const;
    // Every reel's symbol probabilities, for the overload above.
    static std::vector<std::vector<float>> ReelProbabilities(const SlotController* slot);
    // GetProbability x 100 x pay: the row's payout share in per cent.
    float GetPayOutProb(const SlotController* slot) const;
    float GetPayOutProb(const std::vector<std::vector<float>>& reelProbabilities) const;
    // The row's wild variants in counting order; empty when wilds are off.
    std::vector<PayLine> GetWildLines(const SlotController* slot);
    bool IsEqual(const PayLine* other) const;
    static bool ContainsLine(const std::vector<PayLine>* list, const PayLine* pLine);
    // Positions a wild may replace.
    std::vector<int> GetWildPositions(int wildId, const SlotController* slot) const;
    // One name per entry below length; empty when the row has no line.
    std::vector<std::string> Names(const std::vector<SlotIcon>& icons, int length) const;
    std::string ToString(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int length) const;

    std::vector<int> line;
    int pay = 0;
    int freeSpins = 0;
    engine::UiEvent<> winEvent;  // scene event, not part of the JSON copy
    int payMult = 1;
    int freeSpinsMult = 1;
    ENGINE_FIELDS(line, pay, freeSpins, payMult, freeSpinsMult)

private:
    bool wildInFirstPosition = false;
};

class ScatterPay {
public:
    ScatterPay() = default;

    int scattersCount = 3;  // rows with a count below 1 never pay
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    engine::UiEvent<> winEvent;
    ENGINE_FIELDS(scattersCount, pay, freeSpins, payMult, freeSpinsMult)
};

class PayTable {
public:
    // Rebuilds every row's line.
    void Rebuild();

    int number = 0;
    std::vector<PayLine> payLines;
    ENGINE_FIELDS(number, payLines)
};

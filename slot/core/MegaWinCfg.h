#pragma once
// The forced outcomes of one machine variant: fixed wins on chosen counted spin numbers and a set
// of mega-win stop combinations, one of which lands every 10 to 12 counted spins. Scene entries are
// 1-based strip positions; they are 0-based once the component wakes.
#include <map>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflect.h"

struct MegaWinData {
    std::vector<int> reelStops = std::vector<int>(5, 0);
    ENGINE_FIELDS(reelStops)
};

struct FixedWinData {
    int rotateCount = 0;  // the counted spin number it applies to
    std::vector<int> reelStops = std::vector<int>(5, 0);
    ENGINE_FIELDS(rotateCount, reelStops)
};

class MegaWinCfg : public engine::Behaviour {
    ENGINE_COMPONENT(MegaWinCfg, engine::Behaviour)
public:
    static constexpr int kReelsCount = 5;
    static constexpr std::string_view kMegaLengthError = "MegaWinCfg: a mega-win stop set does not hold 5 stops";
    static constexpr std::string_view kFixedLengthError = "MegaWinCfg: a fixed-win stop set does not hold 5 stops";
    static constexpr std::string_view kNegativeStopError = "MegaWinCfg: a stop position below 1";
    static constexpr std::string_view kInvalidMegaSet =
        "MegaWinCfg: dropped a mega-win stop set that does not fit the reels";
    static constexpr std::string_view kInvalidFixedSet = "MegaWinCfg: dropped the fixed win of spin";

    std::vector<MegaWinData> slotGroup;
    std::vector<FixedWinData> fixedGroup;
    ENGINE_FIELDS(slotGroup, fixedGroup)

    bool NeedFixedWinData(int rotateCount) const { return fixedWinMap.contains(rotateCount); }
    // The entry's stops, or an empty array when there is none.
    std::vector<int> GetFixedWinData(int rotateCount) const;
    // One mega-win stop set drawn uniformly; empty when there is none.
    std::vector<int> GetMegaWinData() const;
    // Drops every stop set that does not hold one stop inside each strip (stripLengths in reel
    // order), with an error line each, so a forced spin never aims a reel at a missing position.
    void Validate(const std::vector<int>& stripLengths);

    const std::map<int, FixedWinData>& FixedWinMap() const { return fixedWinMap; }

    void Awake() override;

private:
    static void Convert(std::vector<int>& stops, std::string_view lengthError);
    static bool Fits(const std::vector<int>& stops, const std::vector<int>& stripLengths);

    std::map<int, FixedWinData> fixedWinMap;
};

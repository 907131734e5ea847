/*
 * Turns the scene's stop sets into strip indexes and answers lookups from them. Awake converts
 * both groups in place and fills the map that fixed wins are read from. Validate must come after
 * it, since it tests 0-based stops and prunes the map, not fixedGroup.
 */
#include "slot/core/MegaWinCfg.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"

ENGINE_REGISTER_COMPONENT(MegaWinCfg)

void MegaWinCfg::Convert(std::vector<int>& stops, std::string_view lengthError) {
    if (static_cast<int>(stops.size()) != kReelsCount) engine::Log::Error(lengthError);
    for (int& stop : stops) {
        // Position 1 becomes index 0; a 0 becomes -1, which is logged but kept until Validate
        // drops the set.
        stop -= 1;
        if (stop < 0) engine::Log::Error(kNegativeStopError);
    }
}

void MegaWinCfg::Awake() {
    for (MegaWinData& data : slotGroup) Convert(data.reelStops, kMegaLengthError);
    for (FixedWinData& data : fixedGroup) {
        Convert(data.reelStops, kFixedLengthError);
        // The copy is taken after the conversion; of two entries with the same spin number the
        // later one wins.
        fixedWinMap[data.rotateCount] = data;
    }
}

std::vector<int> MegaWinCfg::GetFixedWinData(int rotateCount) const {
    auto it = fixedWinMap.find(rotateCount);
    return it == fixedWinMap.end() ? std::vector<int>{} : it->second.reelStops;
}

std::vector<int> MegaWinCfg::GetMegaWinData() const {
    if (slotGroup.empty()) return {};
    return slotGroup[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(slotGroup.size())))].reelStops;
}

bool MegaWinCfg::Fits(const std::vector<int>& stops, const std::vector<int>& stripLengths) {
    if (stops.size() != stripLengths.size()) return false;
    // A strip of 20 symbols accepts stops 0 to 19; the size test above keeps both indexes in
    // range.
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (stops[i] < 0 || stops[i] >= stripLengths[i]) return false;
    return true;
}

void MegaWinCfg::Validate(const std::vector<int>& stripLengths) {
    std::erase_if(slotGroup, [&](const MegaWinData& data) {
        if (Fits(data.reelStops, stripLengths)) return false;
        engine::Log::Error(kInvalidMegaSet);
        return true;
    });
    std::erase_if(fixedWinMap, [&](const auto& entry) {
        if (Fits(entry.second.reelStops, stripLengths)) return false;
        engine::Log::Error(std::string(kInvalidFixedSet) + " " + std::to_string(entry.first));
        return true;
    });
}

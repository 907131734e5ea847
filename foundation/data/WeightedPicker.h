#pragma once
// Picks an entry at random with a chance proportional to its weight, optionally among only the
// entries whose count cap a given count reaches.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class WeightedPicker {
public:
    static constexpr std::string_view kEmptyPick = "WeightedPicker: nothing to pick; minCnt, last, draw, total, sum:";

    // caps, when given, hold one ascending count cap per entry.
    explicit WeightedPicker(const std::vector<std::int32_t>& weights,
                            std::optional<std::vector<std::int32_t>> caps = std::nullopt);

    // An entry index, or -1 (with a warning) when no entry is eligible or the eligible weights
    // sum to 0 or less. With minCnt >= 0 and caps, the entries up to the last one whose cap is at
    // most minCnt are eligible; otherwise all are.
    std::int32_t GetNext(std::int32_t minCnt) const;

    const std::vector<std::int32_t>& Cumulative() const { return cumulative; }

private:
    std::vector<std::int32_t> cumulative;
    std::optional<std::vector<std::int32_t>> caps;
};

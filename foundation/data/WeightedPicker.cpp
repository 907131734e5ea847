#include "foundation/data/WeightedPicker.h"

#include "engine/Random.h"
#include "foundation/util/GameLog.h"

WeightedPicker::WeightedPicker(const std::vector<std::int32_t>& weights, std::optional<std::vector<std::int32_t>> pCaps)
    : caps(std::move(pCaps)) {
    cumulative.reserve(weights.size());
    std::int64_t sum = 0;
    for (std::int32_t weight : weights) {
        sum += weight;
        cumulative.push_back(static_cast<std::int32_t>(sum));
    }
}

std::int32_t WeightedPicker::GetNext(std::int32_t minCnt) const {
    auto last = static_cast<std::int32_t>(cumulative.size()) - 1;
    if (minCnt >= 0 && caps) {
        std::int32_t eligible = -1;
        for (std::int32_t k = std::min<std::int32_t>(last, static_cast<std::int32_t>(caps->size()) - 1); k >= 0; --k) {
            if ((*caps)[static_cast<std::size_t>(k)] <= minCnt) {
                eligible = k;
                break;
            }
        }
        last = eligible;
    }
    const std::int32_t total = last >= 0 ? cumulative[static_cast<std::size_t>(last)] : 0;
    std::int32_t r = -1;
    if (last >= 0 && total > 0) {
        r = engine::Random::Range(0, total);
        for (std::int32_t k = 0; k <= last; ++k) {
            if (r < cumulative[static_cast<std::size_t>(k)]) return k;
        }
    }
    GameLog::LogWarning(kEmptyPick, minCnt, last, r, total, total);
    return -1;
}

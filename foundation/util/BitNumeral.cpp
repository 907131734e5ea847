/*
 * Packs bools into a 32-bit integer; GetNumeral copies its range into a temporary vector and
 * leaves the packing to ToNumeral.
 */
#include "foundation/util/BitNumeral.h"

#include "engine/Log.h"

std::int32_t BitNumeral::ToNumeral(const std::vector<bool>* bits) {
    if (!bits) {
        engine::Log::Error(kNoBits);
        return 0;
    }
    if (bits->size() > static_cast<std::size_t>(kMaxBits)) {
        engine::Log::Error(kTooManyBits);
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < bits->size(); ++k) {
        // Bits {true, false, true} give 1 + 4 = 5; working unsigned lets bit 31 be set without
        // signed overflow.
        if ((*bits)[k]) value |= std::uint32_t{1} << k;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t BitNumeral::GetNumeral(const std::vector<bool>& bits, int startIndex, int bitLength) {
    if (bitLength > kMaxBits || bitLength < 0) {
        engine::Log::Error(kTooManyBits);
        return 0;
    }
    std::vector<bool> part(static_cast<std::size_t>(bitLength), false);
    for (int i = 0; i < bitLength; ++i) {
        // Widened so that startIndex + i cannot overflow; a negative position is skipped and its
        // bit stays false.
        const long long source = static_cast<long long>(startIndex) + i;
        if (source >= 0 && source < static_cast<long long>(bits.size()))
            part[static_cast<std::size_t>(i)] = bits[static_cast<std::size_t>(source)];
    }
    return ToNumeral(part);
}

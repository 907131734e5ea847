#pragma once
// 32-bit integers read from bit arrays, bit 0 the least significant.
#include <cstdint>
#include <string_view>
#include <vector>

class BitNumeral {
public:
    static constexpr int kMaxBits = 32;
    static constexpr std::string_view kNoBits = "BitNumeral: no bit array";
    static constexpr std::string_view kTooManyBits = "BitNumeral: more than 32 bits";

    // The integer whose bit k is bits[k]; 0 with an error line for no array or more than 32 bits.
    static std::int32_t ToNumeral(const std::vector<bool>* bits);
    static std::int32_t ToNumeral(const std::vector<bool>& bits) { return ToNumeral(&bits); }
    // bitLength bits from startIndex (missing bits read 0).
    static std::int32_t GetNumeral(const std::vector<bool>& bits, int startIndex, int bitLength);
};

/*
 * Turns an HTML colour text into four floats from 0 to 1, checking the '#', the digit count and
 * each digit, and throwing on the first mismatch.
 */
#include "engine/HtmlColor.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color ParseHtmlColor(std::string_view text) {
    const auto fail = [text] { throw std::invalid_argument(std::string(kBadHtmlColor) + std::string(text)); };
    if (text.empty() || text.front() != '#') fail();
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) fail();
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Starts at 1 so that a text without alpha digits stays opaque.
    float values[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < channels; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) fail();
            // Multiplying by 17 repeats the digit: "8" becomes 8 * 17 = 136, the same as "88" (8 *
            // 16 + 8).
            value = d * 17;
        } else {
            const int high = HexDigit(digits[2 * i]);
            const int low = HexDigit(digits[2 * i + 1]);
            if (high < 0 || low < 0) fail();
            value = high * 16 + low;
        }
        values[i] = static_cast<float>(value) / 255.f;
    }
    return {values[0], values[1], values[2], values[3]};
}

}  // namespace engine

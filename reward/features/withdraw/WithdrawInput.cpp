/*
 * Strips typed text and checks it against a pattern.
 */
#include "reward/features/withdraw/WithdrawInput.h"

namespace withdrawinput {

std::string Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Blank text gives an empty string, which Matches refuses.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}

bool Matches(const std::regex& pattern, std::string_view trimmed) {
    // The length is checked first, so the regex never runs on more than 100 bytes.
    if (trimmed.empty() || trimmed.size() > kMaxInputLength) return false;
    return std::regex_match(trimmed.begin(), trimmed.end(), pattern);
}

}  // namespace withdrawinput

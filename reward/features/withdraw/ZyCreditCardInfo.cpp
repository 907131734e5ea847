/*
 * Turns a card's expiry text into a year and a month by picking the layout from the text's length
 * and the place of its separator. A text that fits no layout leaves the -1 start values, which the
 * final range check rejects.
 */
#include "reward/features/withdraw/ZyCreditCardInfo.h"

#include <cctype>

namespace {

// The number written by text, which must be `digits` digits exactly; -1 otherwise.
int Number(std::string_view text, std::size_t digits) {
    if (text.size() != digits) return -1;
    int value = 0;
    for (const char c : text) {
        // isdigit is undefined for negative values, so a char above 127 has to be cast first.
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<CardExpiry> ParseCardExpiry(std::string_view text) {
    CardExpiry expiry{-1, -1};
    if ((text.size() == 5 || text.size() == 7) && text[2] == '/') {  // MM/YY, MM/YYYY
        expiry.month = Number(text.substr(0, 2), 2);
        const int year = Number(text.substr(3), text.size() - 3);
        // "03/27" gives 2000 + 27 = 2027, while "03/2027" keeps 2027.
        if (year >= 0) expiry.year = text.size() == 5 ? 2000 + year : year;
    } else if ((text.size() == 7 || (text.size() == 10 && text[7] == '-')) && text[4] == '-') {  // YYYY-MM[-DD]
        expiry.year = Number(text.substr(0, 4), 4);
        expiry.month = Number(text.substr(5, 2), 2);
        if (text.size() == 10) {
            const int day = Number(text.substr(8, 2), 2);
            if (day < 1 || day > 31) return std::nullopt;
        }
    }
    if (expiry.year < 0 || expiry.month < 1 || expiry.month > 12) return std::nullopt;
    return expiry;
}

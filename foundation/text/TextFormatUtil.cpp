/*
 * Padding with spaces is left to NumberFormatter::Composite, for which a format item is written
 * around the width; only the asterisk fill is done by hand here.
 */
#include "foundation/text/TextFormatUtil.h"

#include "foundation/text/NumberFormatter.h"

std::string TextFormatUtil::ToString(std::string_view s, int field) {
    const std::string item = std::string(kItemOpening) + std::to_string(field) + std::string(kItemClosing);
    return NumberFormatter::Composite(item, std::string(s));
}

// The width counts bytes, so a multi-byte UTF-8 character takes more than one place. Center puts
// the odd asterisk behind: "abc" in a field of 8 gives d = 5, two before and three after,
// "**abc***". A text that already fills the field takes the same way as Right.
std::string TextFormatUtil::ToString(std::string_view s, int field, FieldAllign fAllign) {
    const int d = field - static_cast<int>(s.size());
    if (d > 0 && fAllign == FieldAllign::Left) return std::string(s) + std::string(static_cast<std::size_t>(d), kFill);
    if (d > 0 && fAllign == FieldAllign::Center) {
        const int before = d / 2;
        return std::string(static_cast<std::size_t>(before), kFill) + std::string(s) +
               std::string(static_cast<std::size_t>(d - before), kFill);
    }
    return ToString(s, field);
}

// Field 8 and format "F2" make the item "{0,8:F2}".
std::string TextFormatUtil::ToString(float fNumber, std::string_view format, int field) {
    const std::string item = std::string(kItemOpening) + std::to_string(field) + std::string(kPatternSeparator) +
                             std::string(format) + std::string(kItemClosing);
    return NumberFormatter::Composite(item, fNumber);
}

std::optional<std::vector<float>> TextFormatUtil::MultiplyEach(const std::vector<float>& a,
                                                               const std::vector<float>& b) {
    if (a.size() != b.size()) return std::nullopt;
    std::vector<float> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = a[i] * b[i];
    return out;
}

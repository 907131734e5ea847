#include "foundation/panels/PanelValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "foundation/text/TextOf.h"

namespace {

// The result is a view into the caller's characters, so it must not outlive them. The casts matter
// because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Accepts text only if the number fills it: " +42 " gives 42, while "12abc", blank text and a
// number too large for T give nothing. The plus sign is removed by hand because std::from_chars
// does not accept one.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T out{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return out;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double out = 0;
    // Exponents are accepted, so "1e3" gives 1000, and the decimal separator is a point whatever
    // the locale.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return out;
}

// Half to even, as the standard numeric conversion rounds; nothing for non-finite values.
std::optional<double> RoundEven(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    // 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);  // default rounding mode: to nearest, ties to even
}

}  // namespace

std::string PanelValue::KindName() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return std::string(kBoolName);
            } else if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t>) {
                return std::string(kIntegerName);
            } else if constexpr (std::is_same_v<V, double>) {
                return std::string(kNumberName);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return std::string(kTextName);
            } else if constexpr (std::is_same_v<V, std::any>) {
                return v.type().name();
            } else {
                return {};
            }
        },
        value_);
}

// Throws on every path, which is why the conversions can end with this call and no return. Only
// text has its content quoted in the message; other kinds show just their kind name.
void PanelValue::Fail(std::string_view target) const {
    std::string message(kCannotConvert);
    message += KindName();
    if (std::holds_alternative<std::string>(value_)) {
        message += kOpenQuote;
        message += std::get<std::string>(value_);
        message += kCloseQuote;
    }
    message += kTo;
    message += target;
    throw ConversionError(message);
}

bool PanelValue::ToBool() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i != 0;
    if (const auto* u = std::get_if<std::uint64_t>(&value_)) return *u != 0;
    // NaN compares unequal to zero and so counts as true.
    if (const auto* d = std::get_if<double>(&value_)) return *d != 0.0;
    if (const auto* s = std::get_if<std::string>(&value_)) {
        const std::string_view t = Trim(*s);
        if (EqualsIgnoreCase(t, kTrueText)) return true;
        if (EqualsIgnoreCase(t, kFalseText)) return false;
    }
    Fail(kBoolName);
}

double PanelValue::ToDouble() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1.0 : 0.0;
    // Beyond 2^53 a double cannot hold every integer: 9007199254740993 becomes 9007199254740992.
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&value_)) return static_cast<double>(*u);
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* s = std::get_if<std::string>(&value_)) {
        if (auto parsed = ParseNumber(*s)) return *parsed;
    }
    Fail(kNumberName);
}

std::string PanelValue::ToText() const {
    if (const auto* b = std::get_if<bool>(&value_)) return std::string(*b ? kTrueText : kFalseText);
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return TextOf(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&value_)) return std::to_string(*u);
    if (const auto* d = std::get_if<double>(&value_)) return TextOf(*d);
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    Fail(kTextName);
}

std::optional<std::int64_t> PanelValue::ToInt64() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    if (const auto* u = std::get_if<std::uint64_t>(&value_)) {
        // The limit is compared as unsigned, so 2^63 and above are refused before the cast could
        // turn them negative.
        if (*u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(*u);
    }
    if (const auto* d = std::get_if<double>(&value_)) {
        // Rounding comes first so that the range test sees the number that will be cast; casting a
        // double outside the range is undefined. The lower bound, -2^63, is itself a valid result.
        auto r = RoundEven(*d);
        // 2^63 itself is out of range.
        if (!r || *r < -9223372036854775808.0 || *r >= 9223372036854775808.0) return std::nullopt;
        return static_cast<std::int64_t>(*r);
    }
    // Text is not rounded as a double is: "3.7" gives nothing, because parsing stops at the point.
    if (const auto* s = std::get_if<std::string>(&value_)) return ParseWhole<std::int64_t>(*s);
    return std::nullopt;
}

// Unsigned, text and double values are handled here rather than through ToInt64, which would lose
// everything from 2^63 up to 2^64 - 1.
std::optional<std::uint64_t> PanelValue::ToUInt64() const {
    if (const auto* u = std::get_if<std::uint64_t>(&value_)) return *u;
    if (const auto* s = std::get_if<std::string>(&value_)) return ParseWhole<std::uint64_t>(*s);
    if (const auto* d = std::get_if<double>(&value_)) {
        auto r = RoundEven(*d);
        // A small negative can still pass: -0.4 rounds to negative zero, which is not below 0.0,
        // and gives 0, while -0.6 rounds to -1 and is refused.
        if (!r || *r < 0.0 || *r >= 18446744073709551616.0) return std::nullopt;
        return static_cast<std::uint64_t>(*r);
    }
    std::optional<std::int64_t> v = ToInt64();
    // A negative integer is refused instead of wrapping; -1 would otherwise become
    // 18446744073709551615.
    if (!v || *v < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*v);
}

/*
 * Turns amounts into short display texts and reads amount texts back into doubles. Formatting
 * picks a table row by size, divides by its scale, truncates, writes the invariant text and then
 * swaps in a culture's separators. ToCurrencyString uses the current culture, kept in one shared
 * store, or hands over to ToIDRString, which has its own table and a fixed culture. ParseToDouble
 * ignores the current culture: it rewrites the text into a plain form and lets std::from_chars
 * convert it.
 */
#include "reward/core/DoubleExtensions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/Engine.h"
#include "foundation/text/NumberFormatter.h"
#include "reward/core/FrameConst.h"

namespace {

constexpr double kMicro = 1e6;
// Largest magnitude whose millionths still fit an int64 with room to spare.
constexpr double kMicroLimit = 9e12;
constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// Rows stand in ascending order of below and the first that fits is used, so a row's lower bound
// is simply the end of the row before it.
struct Row {
    double below;      // first amount of the next row
    double scale;      // the amount is divided by it before truncation
    int decimals;      // kept by the truncation
    std::string_view format;
};

// The general table after its first row (below 0.001, shown unchanged) and before its last
// (10^18 and more, divided but not truncated).
constexpr std::array<Row, 7> kGeneralRows{{
    {0.01, 1, 3, DoubleExtensions::kThreeDecimalFormat},
    {1e3, 1, 2, DoubleExtensions::kTwoDecimalFormat},
    {1e6, 1e3, 2, DoubleExtensions::kThousandsFormat},
    {1e9, 1e6, 2, DoubleExtensions::kMillionsFormat},
    {1e12, 1e9, 2, DoubleExtensions::kBillionsFormat},
    {1e15, 1e12, 2, DoubleExtensions::kTrillionsFormat},
    {1e18, 1e15, 2, DoubleExtensions::kQuadrillionsFormat},
}};
constexpr double kSmallBelow = 0.001;
constexpr double kLastScale = 1e18;

constexpr double kIdrSmallBelow = 1;
constexpr double kIdrWholeBelow = 1e6;
// The suffix M marks billions here but millions in the general table. The infinite bound lets the
// last row take every finite amount from 1e9 up.
constexpr std::array<Row, 2> kIdrRows{{
    {1e9, 1e6, 2, DoubleExtensions::kIdrMillionsFormat},
    {std::numeric_limits<double>::infinity(), 1e9, 2, DoubleExtensions::kIdrBillionsFormat},
}};

// The static locals register the reset hook once, however often the culture is read. The result
// refers to the store itself, so a later SetCurrentCulture shows through references already held.
NumberCulture& CurrentCultureStore() {
    static NumberCulture culture = NumberCulture::Invariant();
    static const bool hooked = [] {
        // A test's culture does not leak into the next test.
        engine::Engine::AddResetHook([] { CurrentCultureStore() = NumberCulture::Invariant(); });
        return true;
    }();
    (void)hooked;
    return culture;
}

// The invariant text with the culture's separators.
std::string InCulture(std::string text, const NumberCulture& culture) {
    // Both separators are swapped in one pass. Replacing '.' first and ',' afterwards would turn
    // "1,234.5" into "1.234.5" for id-ID.
    for (char& c : text) {
        if (c == '.')
            c = culture.decimalSeparator;
        else if (c == ',')
            c = culture.groupSeparator;
    }
    return text;
}

std::string Formatted(double value, std::string_view format, const NumberCulture& culture) {
    return InCulture(NumberFormatter::Format(value, format), culture);
}

// Whether the amount is shown by this row, and its truncated value there; a value that reaches
// the row's end by the millionth rounding belongs to the next row.
bool FitsRow(const Row& row, double amount, double& shown) {
    if (!(amount < row.below)) return false;
    shown = DoubleExtensions::Truncate(amount / row.scale, row.decimals);
    // 999.9999999 becomes 1000 in whole millionths, so it does not fit the row below 1e3 and the
    // next row shows it as 1.00K instead of 1000.00.
    return shown < row.below / row.scale;
}

// The power of ten of the first significant digit of a plain number text ("-12.5e3" gives 4).
long DecimalMagnitude(std::string_view plain) {
    const std::size_t e = plain.find('e');
    long exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view digits = plain.substr(e + 1);
        // std::from_chars reads no leading plus, so it is stepped over.
        const char* begin = digits.data() + (!digits.empty() && digits.front() == '+' ? 1 : 0);
        // A huge exponent saturates; its sign is all that matters here.
        if (std::from_chars(begin, digits.data() + digits.size(), exponent).ec != std::errc())
            exponent = digits.find('-') == std::string_view::npos ? std::numeric_limits<int>::max()
                                                                  : std::numeric_limits<int>::min();
    }
    const std::string_view mantissa = plain.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    // A mantissa of zeros has no significant digit; the lowest magnitude makes the caller treat it
    // as zero whatever its exponent.
    if (firstSignificant == std::string_view::npos) return std::numeric_limits<int>::min();
    const std::size_t wholeEnd = point == std::string_view::npos ? mantissa.size() : point;
    // Counted from the point: in "0.005" the 5 is three places after it, which gives -3, while in
    // "120" the 1 gives 2.
    const long position = firstSignificant < wholeEnd ? static_cast<long>(wholeEnd - firstSignificant) - 1
                                                       : -static_cast<long>(firstSignificant - wholeEnd);
    return position + exponent;
}

}  // namespace

const NumberCulture& DoubleExtensions::CurrentCulture() { return CurrentCultureStore(); }

void DoubleExtensions::SetCurrentCulture(NumberCulture culture) { CurrentCultureStore() = std::move(culture); }

NumberCulture DoubleExtensions::CultureByName(std::string_view name) {
    if (name == kIdCultureName) return {std::string(name), ',', '.'};
    // These separators equal the invariant culture's; only the name differs.
    if (name == kZhCultureName) return {std::string(name), '.', ','};
    return NumberCulture::Invariant();
}

const NumberCulture& DoubleExtensions::idCultureInfo() {
    static const NumberCulture culture = CultureByName(kIdCultureName);
    return culture;
}

const NumberCulture& DoubleExtensions::zhCultureInfo() {
    static const NumberCulture culture = CultureByName(kZhCultureName);
    return culture;
}

double DoubleExtensions::Truncate(double value, int decimals) {
    const double power = std::pow(10.0, decimals);
    // NaN, infinities and magnitudes from 9e12 up skip the int64 path and are truncated as
    // doubles, without the millionth step.
    if (!std::isfinite(value) || std::fabs(value) >= kMicroLimit) return std::trunc(value * power) / power;
    const auto micro = static_cast<std::int64_t>(std::llround(value * kMicro));
    // decimals must not exceed 6 on this path: with 7, unit would round to 0 and be divided by.
    // For 1.999 and 2 decimals, micro is 1999000 and unit 10000, which leaves 199 and returns
    // 1.99; -1.999 gives -1.99.
    const auto unit = static_cast<std::int64_t>(std::llround(kMicro / power));
    return static_cast<double>(micro / unit) / power;
}

std::string DoubleExtensions::ToCurrencyString(double amount, bool isAdjust) {
    if (isAdjust) {
        const auto& login = FrameConst::loginInfo();
        if (login && login->accountDto.currency == kRupiahCode) return ToIDRString(amount);
    }
    const NumberCulture& culture = CurrentCulture();
    // Zero and negative amounts of any size also end here, so a negative one gets no suffix. NaN
    // passes by, fails each row's comparison and reaches the last format.
    if (!(amount >= kSmallBelow) && !std::isnan(amount)) return Formatted(amount, kSmallFormat, culture);
    for (const Row& row : kGeneralRows) {
        double shown = 0;
        // 1234.56 is past the first two rows, is divided by 1e3 and truncated to 1.23, and shows
        // as 1.23K with the invariant culture.
        if (FitsRow(row, amount, shown)) return Formatted(shown, row.format, culture);
    }
    return Formatted(amount / kLastScale, kQuintillionsFormat, culture);
}

std::string DoubleExtensions::ToIDRString(double amount) {
    const NumberCulture& culture = idCultureInfo();
    if (!(amount >= kIdrSmallBelow) && !std::isnan(amount)) return Formatted(amount, kIdrSmallFormat, culture);
    if (amount < kIdrWholeBelow) {
        const double whole = Truncate(amount, 0);
        // 12500 is written "12,500" and becomes "12.500" in this culture. An amount that rounds up
        // to 1e6 in millionths falls through to the first row below.
        if (whole < kIdrWholeBelow) return Formatted(whole, kIdrWholeFormat, culture);
    }
    for (const Row& row : kIdrRows) {
        double shown = 0;
        if (FitsRow(row, amount, shown)) return Formatted(shown, row.format, culture);
    }
    // Only NaN is left.
    return Formatted(amount, kIdrBillionsFormat, culture);
}

double DoubleExtensions::ParseToDouble(std::string_view amount) {
    // The point is '.' whatever the device's culture, so a rupiah text such as "12.500" reads as
    // 12.5.
    const NumberCulture& culture = zhCultureInfo();
    // Throws, so the code after a check that calls it runs only when the check has passed.
    const auto fail = [amount] { throw std::invalid_argument(std::string(kNotANumber) + std::string(amount)); };
    const auto first = amount.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) fail();
    const std::string_view text = amount.substr(first, amount.find_last_not_of(kWhiteSpace) - first + 1);

    // Rebuilt in the invariant form from_chars reads: sign, digits, point, digits, exponent.
    std::string plain;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') {
        // A plus is dropped because std::from_chars refuses one at the start of a number.
        if (text[i] == '-') plain.push_back('-');
        ++i;
    }
    bool digits = false;
    bool lastWasDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain.push_back(c);
            digits = lastWasDigit = true;
        } else if (c == culture.groupSeparator && lastWasDigit) {
            // Clearing the flag refuses two separators in a row. Group sizes are not checked:
            // "12,34" reads as 1234.
            lastWasDigit = false;
        } else {
            break;
        }
    }
    // Digits may stand on either side of the point alone, so ".5" and "5." are both numbers, but
    // "." is not.
    if (i < text.size() && text[i] == culture.decimalSeparator) {
        plain.push_back('.');
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            plain.push_back(text[i]);
            digits = true;
        }
    }
    if (!digits) fail();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
        const std::size_t exponentStart = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) plain.push_back(text[i]);
        if (i == exponentStart) fail();
    }
    // Leftover characters refuse the whole text, so a shortened display text such as "1.23K"
    // cannot be read back.
    if (i != text.size()) fail();

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Tiny values read as zero; only too large ones are refused.
        if (DecimalMagnitude(plain) > 0) throw std::out_of_range(std::string(kOutOfRange) + std::string(amount));
        return plain.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != plain.data() + plain.size()) fail();
    return value;
}

/*
 * Writes 64-bit integers, floats and doubles as text, from short standard formats such as F2 or
 * from custom patterns such as "#,##0.00". A finite value is held as a Decimal, so rounding and
 * layout are string work shared by all number types. ParseStandard decides the route: a standard
 * format is rounded and given to a text builder, anything else goes to CustomText. Rounding has to
 * come before layout, because the builders cut digits without rounding. A bad number format is
 * logged and the value written in general form, while Composite answers a bad text with that text
 * unchanged.
 */
#include "foundation/text/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/Log.h"

namespace {

constexpr char kMinus = '-';
constexpr char kPoint = '.';
constexpr char kGroup = ',';
constexpr char kSectionSeparator = ';';
constexpr char kPercent = '%';
constexpr char kZeroPlaceholder = '0';
constexpr char kDigitPlaceholder = '#';
constexpr char kEscape = '\\';
// Custom patterns see at most this many significant digits, which hides the binary tail of a
// value: the float 0.1 is really 0.100000001490..., and seven digits bring it back to 0.1.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// For general text without a given precision this is also the exponent at which scientific form
// starts.
constexpr int kDoubleGeneralPrecision = 15;
constexpr int kFloatGeneralPrecision = 7;
// The largest 64-bit magnitude has 19 digits and so exponent 18, which keeps an integer in plain G
// out of scientific form.
constexpr int kInt64GeneralPrecision = 19;
constexpr int kDefaultFixedDecimals = 2;
constexpr int kDefaultExponentDecimals = 6;
constexpr int kStandardExponentDigits = 3;
constexpr int kGeneralExponentDigits = 2;
constexpr int kSmallestFixedExponent = -5;  // G writes 1E-05 from here down
// Significant digits of the longest exact decimal expansion of a double.
constexpr int kExactDoubleDigits = 767;

// A decimal number: value = 0.d1 d2 d3 ... x 10^scale. digits has no leading or trailing zeros;
// an empty digits is zero (whose sign is still kept, as -0 formats with its sign).
struct Decimal {
    bool negative = false;
    std::string digits;
    // Where the decimal point falls, counted from the front of digits: 123.4 is "1234" with scale
    // 3, 0.05 is "5" with scale -1.
    int scale = 0;
    bool IsZero() const { return digits.empty(); }
};

// Restores the rule that digits has no outer zeros, on which IsZero and RoundAt rely. Each leading
// zero removed lowers scale by one, while trailing zeros do not affect the value: "0012300" with
// scale 5 becomes "123" with scale 3. The sign is left alone, also for zero.
void Normalize(Decimal& d) {
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromInt64(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // The negation is done unsigned because the magnitude of the smallest 64-bit value, 2^63, does
    // not fit the signed type.
    std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    d.digits = std::to_string(magnitude);
    // For a whole number the point stands behind the last digit. Normalize then strips trailing
    // zeros: 1200 becomes "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    Normalize(d);
    return d;
}

// Parses "d.ddde[+-]x" (the scientific text of a non-negative finite number).
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    std::size_t e = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, e);
    // Only digits are copied, so whatever decimal point the C locale makes snprintf write is
    // skipped.
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') d.digits.push_back(c);
    }
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // from_chars accepts a leading '-' but not a '+'.
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    // The scientific text has one digit before the point and Decimal has none, hence the extra
    // one: 1.234e2 gives "1234" with scale 3.
    d.scale = exponent + 1;
    Normalize(d);
    return d;
}

// Gives every digit of the stored binary value, so that rounding judges what is really there:
// 2.675 is stored slightly below that and goes to 2.67. The spare 32 bytes hold the point, the
// exponent and the terminator.
Decimal ExactDigits(double value) {
    std::vector<char> buffer(kExactDoubleDigits + 32);
    std::snprintf(buffer.data(), buffer.size(), "%.*e", kExactDoubleDigits - 1, std::fabs(value));
    return FromScientific(buffer.data(), std::signbit(value));
}

// to_chars without a precision gives the fewest digits that read back as the same F. It has to run
// on the original type: the float 0.1 gives "1" here, but widened to double it would give
// 0.10000000149011612.
template <class F>
Decimal ShortestDigits(F value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), std::signbit(value));
}

// They differ only on an exact tie: 2.5 to no decimals is 2 with HalfEven and 3 with
// HalfAwayFromZero.
enum class Rounding { HalfEven, HalfAwayFromZero };

// Keeps the first keep digits (keep may be negative or past the end), rounding the rest away.
void RoundAt(Decimal& d, int keep, Rounding rounding) {
    const int size = static_cast<int>(d.digits.size());
    // Nothing is dropped and nothing is padded here; the text builders supply missing zeros.
    if (keep >= size) return;
    // A negative keep means the number is below a tenth of the last kept place, too small to round
    // up, so it becomes zero. With keep 0 the first digit still decides: 0.6 to no decimals
    // becomes 1.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    const char first = d.digits[static_cast<std::size_t>(keep)];
    bool up = false;
    if (rounding == Rounding::HalfAwayFromZero) {
        up = first >= '5';
    } else if (first > '5') {
        up = true;
    } else if (first == '5') {
        // Digits have no trailing zeros: anything after the 5 makes it more than half.
        const bool moreThanHalf = keep + 1 < size;
        // With keep 0 the digit before is an implied 0, which is even, so an exact 0.5 goes down
        // to 0.
        const bool oddBefore = keep > 0 && (d.digits[static_cast<std::size_t>(keep - 1)] - '0') % 2 == 1;
        up = moreThanHalf || oddBefore;
    }
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries through trailing nines. 9.96 to one decimal has digits "996" and keep 2: both
        // nines become 0, a 1 is put in front and scale rises from 1 to 2, which reads as 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        }
    }
    // The carry can leave zeros at the end, and keep 0 can leave no digits at all, so the form is
    // restored.
    Normalize(d);
}

// Returns an empty text for values below 1 and leaves it to the caller whether to show a "0".
// Zeros that Normalize stripped are put back: "12" with scale 4 gives "1200".
std::string IntegerDigits(const Decimal& d) {
    if (d.scale <= 0 || d.IsZero()) return {};
    std::string out = d.digits.substr(0, static_cast<std::size_t>(d.scale));
    out.append(static_cast<std::size_t>(d.scale) - out.size(), '0');
    return out;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Positions before or behind the stored digits read as 0. For 0.05, with scale -1, index
        // -1 gives '0' and index 0 gives '5'.
        const int index = d.scale + i;
        out.push_back(
            index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0');
    }
    return out;
}

std::string Grouped(const std::string& integer) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: 1234567
        // gets one before the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(kGroup);
        out.push_back(integer[i]);
    }
    return out;
}

// "1234.50" from the fixed part of d with decimals digits after the point.
std::string FixedText(const Decimal& d, int decimals, bool grouping) {
    // d must already be rounded to decimals places, since further digits are simply left out.
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    std::string out = grouping ? Grouped(integer) : integer;
    if (decimals > 0) {
        out.push_back(kPoint);
        out += FractionDigits(d, decimals);
    }
    return out;
}

std::string ExponentText(int exponent, char letter, int minDigits, bool alwaysSign) {
    std::string out(1, letter);
    if (exponent < 0) {
        out.push_back(kMinus);
    } else if (alwaysSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(std::abs(exponent));
    // Short exponents are padded, longer ones kept whole: with minDigits 2, 5 gives "05" and 100
    // gives "100".
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return out + digits;
}

// d already rounded to its significant digits: "d.ddd" then the exponent.
std::string ScientificText(const Decimal& d, int decimals, bool trimZeros, char letter, int expDigits) {
    std::string mantissa = d.IsZero() ? std::string("0") : d.digits;
    // The first digit moves in front of the point, so the exponent is one less than scale. Zero
    // has no digits and is given exponent 0.
    const int exponent = d.IsZero() ? 0 : d.scale - 1;
    std::string fraction = mantissa.substr(1);
    if (trimZeros) {
        fraction.erase(fraction.find_last_not_of('0') + 1);
    } else {
        // Puts back the zeros that Normalize removed: 1500 with three decimals has fraction "5",
        // which becomes "500" and gives 1.500E+003.
        fraction.resize(static_cast<std::size_t>(decimals), '0');
    }
    std::string out(1, mantissa[0]);
    if (!fraction.empty()) out += kPoint + fraction;
    return out + ExponentText(exponent, letter, expDigits, true);
}

// The sign stays even when rounding has left nothing: -0.001 with F2 gives "-0.00". Custom
// patterns decide their sign in CustomText instead.
std::string WithSign(const Decimal& d, std::string text) { return d.negative ? kMinus + text : text; }

// General format of d, already holding its significant digits: fixed unless the exponent is
// below -5 or at least precision.
std::string GeneralText(const Decimal& d, int precision, bool upper) {
    if (d.IsZero()) return WithSign(d, "0");
    const int exponent = d.scale - 1;
    // Exponents from -4 up to precision - 1 are written out: 0.0001 stays fixed and 0.00001
    // becomes 1E-05; with precision 7, 1234567 stays fixed and 10000000 becomes 1E+07.
    if (exponent >= kSmallestFixedExponent + 1 && exponent < precision) {
        std::string integer = IntegerDigits(d);
        if (integer.empty()) integer = "0";
        std::string fraction = d.scale < static_cast<int>(d.digits.size())
                                   ? FractionDigits(d, static_cast<int>(d.digits.size()) - d.scale)
                                   : std::string();
        return WithSign(d, fraction.empty() ? integer : integer + kPoint + fraction);
    }
    return WithSign(d, ScientificText(d, 0, true, upper ? 'E' : 'e', kGeneralExponentDigits));
}

// A parsed standard format. The letter keeps its case, because that later decides between 'E' and
// 'e' and between hexadecimal digit sets.
struct Standard {
    char letter = 0;
    int precision = -1;  // -1: none given
};

// A letter with up to two digits is a standard format; nullopt otherwise (a custom pattern).
// bad is set when it looks like a standard format but the precision is out of range.
std::optional<Standard> ParseStandard(std::string_view format, bool& bad) {
    // Callers must test bad before the result, as nullopt alone means a custom pattern: "F2x" is a
    // pattern, whereas "F123" is reported as bad.
    bad = false;
    // No format at all means general format, which is also what the callers fall back to after a
    // bad one.
    if (format.empty()) return Standard{'G', -1};
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    std::string_view rest = format.substr(1);
    for (char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    Standard s{letter, -1};
    if (!rest.empty()) {
        if (rest.size() > 2) {
            bad = true;
            return std::nullopt;
        }
        s.precision = std::atoi(std::string(rest).c_str());
    }
    return s;
}

std::string PercentText(Decimal d, int precision) {
    // Multiplies by 100 by moving the point two places, with no arithmetic on the digits: 0.1234
    // with precision 1 is kept as "123" with scale 2, that is 12.3. Zero keeps scale 0.
    d.scale += d.IsZero() ? 0 : 2;
    RoundAt(d, d.scale + precision, Rounding::HalfEven);
    return WithSign(d, FixedText(d, precision, true) + std::string(NumberFormatter::kPercentSuffix));
}

std::string CurrencyText(Decimal d, int precision, Rounding rounding) {
    // scale + precision is the number of digits to keep, the integer ones plus the decimals. The
    // other fixed formats count the same way.
    RoundAt(d, d.scale + precision, rounding);
    std::string body = std::string(NumberFormatter::kCurrencySymbol) + FixedText(d, precision, true);
    // Negative amounts are marked by parentheses and carry no minus.
    return d.negative ? "(" + body + ")" : body;
}

// Custom patterns.
std::vector<std::string_view> SplitSections(std::string_view format) {
    // A ';' inside quotes or after a backslash is text and does not split. At least one section is
    // returned, even for an empty format, so the caller can use the first one unchecked.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == kEscape) {
            // Steps over the escaped character, so that an escaped quote does not open a quoted
            // run.
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == kSectionSeparator) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// The pieces of one pattern section. A character without a meaning of its own becomes a Literal.
enum class TokenKind { Zero, Digit, Point, Comma, Percent, Exponent, Literal };

struct Token {
    TokenKind kind;
    std::string text;       // literal text, or the exponent letter
    bool plusSign = false;  // exponent: '+' given
    int minDigits = 0;      // exponent digits
};

// One parsed section: the tokens in written order, plus the totals that ApplyPattern must know
// before it writes the first digit, such as how many integer placeholders there are and how far to
// shift the value.
struct Pattern {
    std::vector<Token> tokens;
    int intPlaceholders = 0;
    int firstZero = -1;  // index among the integer placeholders of the first '0'
    int minFraction = 0;
    int maxFraction = 0;
    bool grouping = false;
    int scaleCommas = 0;
    int percents = 0;
    bool hasPoint = false;
    bool hasExponent = false;
    bool hasPlaceholders = false;
};

Pattern ParsePattern(std::string_view text) {
    Pattern p;
    bool afterPoint = false;
    bool afterExponent = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            std::size_t end = text.find(c, i + 1);
            // A quote that is never closed runs to the end of the section.
            if (end == std::string_view::npos) end = text.size();
            p.tokens.push_back({TokenKind::Literal, std::string(text.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == kEscape) {
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < text.size()) p.tokens.push_back({TokenKind::Literal, std::string(1, text[++i])});
        } else if ((c == kZeroPlaceholder || c == kDigitPlaceholder) && !afterExponent) {
            p.hasPlaceholders = true;
            p.tokens.push_back({c == kZeroPlaceholder ? TokenKind::Zero : TokenKind::Digit, {}});
            if (afterPoint) {
                ++p.maxFraction;
                // Ends up as the position of the last '0', so a '#' before it is forced too:
                // "0.0#" needs one decimal and "0.#0" needs two.
                if (c == kZeroPlaceholder) p.minFraction = p.maxFraction;
            } else {
                // Padding with zeros begins at this placeholder: in "#,##0" it is index 3 of 4, so
                // only the last position is forced.
                if (c == kZeroPlaceholder && p.firstZero < 0) p.firstZero = p.intPlaceholders;
                ++p.intPlaceholders;
            }
        } else if (c == kPoint && !afterPoint && !afterExponent) {
            afterPoint = true;
            p.hasPoint = true;
            p.tokens.push_back({TokenKind::Point, {}});
        } else if (c == kGroup && !afterPoint && !afterExponent) {
            p.tokens.push_back({TokenKind::Comma, {}});
        } else if (c == kPercent) {
            ++p.percents;
            p.tokens.push_back({TokenKind::Percent, {}});
        } else if ((c == 'E' || c == 'e') && !afterExponent && i + 1 < text.size() &&
                   (text[i + 1] == '0' ||
                    ((text[i + 1] == '+' || text[i + 1] == '-') && i + 2 < text.size() && text[i + 2] == '0'))) {
            // An 'e' is an exponent only if a 0 follows, directly or after a sign; in ordinary
            // words it stays a letter. "E+00" gives two digits and a sign on positive exponents
            // too, while "E-00" and "E00" show a sign only on negative ones.
            Token exponent{TokenKind::Exponent, std::string(1, c)};
            std::size_t j = i + 1;
            if (text[j] == '+' || text[j] == '-') {
                exponent.plusSign = text[j] == '+';
                ++j;
            }
            while (j < text.size() && text[j] == '0') {
                ++exponent.minDigits;
                ++j;
            }
            p.tokens.push_back(exponent);
            p.hasExponent = true;
            afterExponent = true;
            // The loop's own ++i then lands on the first character behind the exponent.
            i = j - 1;
        } else {
            p.tokens.push_back({TokenKind::Literal, std::string(1, c)});
        }
    }
    // Commas between integer placeholders group; commas right before the point (or the end of
    // the integer placeholders) scale by 1000 each. Neither is written itself.
    bool placeholderBefore = false;
    // This needs a second pass because the role of a comma depends on what follows it. In "#,##0,"
    // the first comma groups and the last one scales, so 1234567 is divided to 1234.567 and
    // written as "1,235".
    for (std::size_t i = 0; i < p.tokens.size(); ++i) {
        const TokenKind kind = p.tokens[i].kind;
        if (kind == TokenKind::Point || kind == TokenKind::Exponent) break;
        if (kind == TokenKind::Zero || kind == TokenKind::Digit) placeholderBefore = true;
        if (kind != TokenKind::Comma) continue;
        bool placeholderAfter = false;
        for (std::size_t j = i + 1; j < p.tokens.size(); ++j) {
            const TokenKind next = p.tokens[j].kind;
            if (next == TokenKind::Point || next == TokenKind::Exponent) break;
            if (next == TokenKind::Zero || next == TokenKind::Digit) {
                placeholderAfter = true;
                break;
            }
        }
        if (placeholderAfter) {
            // A comma with no placeholder in front of it has no effect.
            if (placeholderBefore) p.grouping = true;
        } else if (placeholderBefore) {
            ++p.scaleCommas;
        }
    }
    return p;
}

// Writes d (sign already decided by the caller) through the pattern.
std::string ApplyPattern(const Pattern& p, Decimal d, int& exponentOut) {
    exponentOut = 0;
    // Each '%' moves the point two places right and each scaling comma three places left. Zero is
    // left out so that its scale stays 0.
    if (!d.IsZero()) d.scale += 2 * p.percents - 3 * p.scaleCommas;
    if (p.hasExponent) {
        const int integerDigits = p.intPlaceholders;
        // The mantissa is rounded before the exponent is taken, since a carry changes it: 9.996
        // through "0.00E+00" rounds to 10 and gives "1.00E+01".
        RoundAt(d, integerDigits + p.maxFraction, Rounding::HalfAwayFromZero);
        if (!d.IsZero()) {
            exponentOut = d.scale - integerDigits;
            // Moves the point behind the integer placeholders; exponentOut makes up for the shift.
            d.scale = integerDigits;
        }
    } else {
        RoundAt(d, d.scale + p.maxFraction, Rounding::HalfAwayFromZero);
    }
    std::string integer = IntegerDigits(d);
    // Builds all the decimals the pattern allows, then drops trailing zeros down to the required
    // number: 1.5 through "0.0##" has "500", which shrinks to "5".
    std::string fraction = FractionDigits(d, p.maxFraction);
    while (static_cast<int>(fraction.size()) > p.minFraction && fraction.back() == '0') fraction.pop_back();

    const int n = static_cast<int>(integer.size());
    std::string out;
    // Digit at position k (counted from the right, 1-based) of the integer part, with a group
    // separator after it when one is due.
    auto putIntegerDigit = [&](char digit, int k) {
        out.push_back(digit);
        if (p.grouping && k > 1 && (k - 1) % 3 == 0) out.push_back(kGroup);
    };
    bool integerWritten = false;
    // Serves patterns that start at the point: ".00" has no placeholder to carry the integer
    // digits, yet 12.5 comes out as "12.50".
    auto writeAllIntegerDigits = [&]() {
        for (int k = n; k >= 1; --k) putIntegerDigit(integer[static_cast<std::size_t>(n - k)], k);
        integerWritten = true;
    };
    int intIndex = 0;
    int fracIndex = 0;
    bool afterPoint = false;
    for (const Token& t : p.tokens) {
        switch (t.kind) {
            case TokenKind::Zero:
            case TokenKind::Digit:
                if (afterPoint) {
                    if (fracIndex < static_cast<int>(fraction.size()))
                        out.push_back(fraction[static_cast<std::size_t>(fracIndex)]);
                    ++fracIndex;
                    break;
                }
                {
                    // Placeholders line up with the right end of the number, and k is the digit
                    // position this one stands for. In "000" with 7, k runs 3, 2, 1 and only the
                    // last meets a real digit, giving "007".
                    const int k = p.intPlaceholders - intIndex;
                    if (intIndex == 0) {
                        // A number longer than the pattern is not cut: the first placeholder also
                        // writes the surplus digits. 1234 through "00" writes 1 and 2 here, then 3
                        // and 4 through the two placeholders.
                        for (int extra = n; extra > p.intPlaceholders; --extra) {
                            putIntegerDigit(integer[static_cast<std::size_t>(n - extra)], extra);
                        }
                    }
                    if (k <= n) {
                        putIntegerDigit(integer[static_cast<std::size_t>(n - k)], k);
                    } else if (p.firstZero >= 0 && intIndex >= p.firstZero) {
                        // Beyond the number's own digits, places from the first '0' on are filled
                        // with zeros, while a '#' before it writes nothing.
                        putIntegerDigit('0', k);
                    }
                    integerWritten = true;
                    ++intIndex;
                }
                break;
            case TokenKind::Point:
                if (!integerWritten && p.intPlaceholders == 0) writeAllIntegerDigits();
                afterPoint = true;
                // The point disappears along with the last decimal: 5 through "0.##" gives "5".
                if (!fraction.empty()) out.push_back(kPoint);
                break;
            // Its effect is already in grouping or scaleCommas.
            case TokenKind::Comma:
                break;
            case TokenKind::Percent:
                out.push_back(kPercent);
                break;
            case TokenKind::Exponent:
                out += ExponentText(exponentOut, t.text[0], t.minDigits, t.plusSign);
                break;
            case TokenKind::Literal:
                out += t.text;
                break;
        }
    }
    return out;
}

// Sections stand for positive, negative and zero values in that order. A missing or empty one
// falls back to the first, and sections after the third are ignored.
std::string CustomText(Decimal d, std::string_view format) {
    std::vector<std::string_view> sections = SplitSections(format);
    if (sections.size() > 3) sections.resize(3);
    const bool zero = d.IsZero();
    std::size_t index = 0;
    if (zero && sections.size() == 3 && !sections[2].empty()) {
        index = 2;
    } else if (d.negative && !zero && sections.size() >= 2 && !sections[1].empty()) {
        // This section supplies its own mark for negative values, so no minus is added: -5 through
        // "0;(0)" gives "(5)".
        index = 1;
    }
    Pattern pattern = ParsePattern(sections[index]);
    int exponent = 0;
    std::string text = ApplyPattern(pattern, d, exponent);
    // A number that rounds to zero in its section is written by the zero section when there is one.
    Decimal check = d;
    // ApplyPattern works on its own copy and does not tell whether rounding left zero, so its
    // shift and rounding are repeated here. The two must be changed together.
    if (!check.IsZero()) check.scale += 2 * pattern.percents - 3 * pattern.scaleCommas;
    if (!pattern.hasExponent) RoundAt(check, check.scale + pattern.maxFraction, Rounding::HalfAwayFromZero);
    const bool roundedZero = check.IsZero();
    // For example 0.001 through "0.00;-0.00;none" rounds to zero and gives "none".
    if (!zero && roundedZero && sections.size() == 3 && !sections[2].empty() && index != 2) {
        return ApplyPattern(ParsePattern(sections[2]), Decimal{}, exponent);
    }
    // Added only if something is left after rounding, so -0.001 through "0.00" gives "0.00".
    if (index == 0 && d.negative && !roundedZero) text.insert(text.begin(), kMinus);
    return text;
}

void ReportBadFormat(std::string_view format) {
    engine::Log::Error(std::string(NumberFormatter::kBadFormat) + std::string(format));
}

// Handles float and double alike; F decides only the digit limits and the shortest form.
template <class F>
std::string FormatFloating(F value, std::string_view format) {
    constexpr bool kIsFloat = std::is_same_v<F, float>;
    constexpr int kGeneral = kIsFloat ? kFloatGeneralPrecision : kDoubleGeneralPrecision;
    // NaN and infinity have no digits to turn into a Decimal, so they must leave before any format
    // is looked at.
    if (std::isnan(value)) return std::string(NumberFormatter::kNaN);
    if (std::isinf(value)) {
        return std::string(value > 0 ? NumberFormatter::kPositiveInfinity : NumberFormatter::kNegativeInfinity);
    }
    bool bad = false;
    std::optional<Standard> standard = ParseStandard(format, bad);
    if (bad) {
        ReportBadFormat(format);
        // The empty format always parses as G, so this call goes no deeper.
        return FormatFloating(value, {});
    }
    if (!standard) {
        Decimal d = ExactDigits(static_cast<double>(value));
        RoundAt(d, kIsFloat ? kFloatCustomDigits : kDoubleCustomDigits, Rounding::HalfEven);
        return CustomText(d, format);
    }
    const char letter = standard->letter;
    const bool upper = letter >= 'A' && letter <= 'Z';
    const int precision = standard->precision;
    // Upper and lower case letters choose the same format; upper only sets the case of the
    // exponent letter.
    switch (upper ? letter : static_cast<char>(letter - 'a' + 'A')) {
        case 'G':
            // Without a precision, or with G0, the shortest digits are used. A given precision
            // both rounds and sets the limit for fixed form: 1234.5 with G3 keeps "123", and as
            // exponent 3 is not below 3 it gives 1.23E+03.
            if (precision <= 0) return GeneralText(ShortestDigits(value), kGeneral, upper);
            {
                Decimal d = ExactDigits(static_cast<double>(value));
                RoundAt(d, precision, Rounding::HalfEven);
                return GeneralText(d, precision, upper);
            }
        case 'R':
            return GeneralText(ShortestDigits(value), kGeneral, upper);
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? kDefaultFixedDecimals : precision;
            Decimal d = ExactDigits(static_cast<double>(value));
            // Real ties go to the even digit: 0.125 with F2 gives 0.12 and 0.375 gives 0.38.
            RoundAt(d, d.scale + decimals, Rounding::HalfEven);
            return WithSign(d, FixedText(d, decimals, letter == 'N' || letter == 'n'));
        }
        case 'E': {
            const int decimals = precision < 0 ? kDefaultExponentDecimals : precision;
            Decimal d = ExactDigits(static_cast<double>(value));
            // One more than decimals, because the digit before the point counts too.
            RoundAt(d, decimals + 1, Rounding::HalfEven);
            return WithSign(d, ScientificText(d, decimals, false, upper ? 'E' : 'e', kStandardExponentDigits));
        }
        case 'P':
            return PercentText(ExactDigits(static_cast<double>(value)),
                               precision < 0 ? kDefaultFixedDecimals : precision);
        case 'C':
            return CurrencyText(ExactDigits(static_cast<double>(value)),
                                precision < 0 ? kDefaultFixedDecimals : precision, Rounding::HalfEven);
        // Also reached by D and X, which are handled for integers only.
        default:
            ReportBadFormat(format);
            return FormatFloating(value, {});
    }
}

// Writes the two's complement bits, so -1 gives sixteen F digits and no minus. The loop body runs
// before its test so that zero still gives "0", and a precision of -1 adds no padding.
std::string HexText(std::int64_t value, int precision, bool upper) {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    static constexpr char kLower[] = "0123456789abcdef";
    std::uint64_t bits = static_cast<std::uint64_t>(value);
    std::string out;
    do {
        out.insert(out.begin(), (upper ? kUpper : kLower)[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < precision) out.insert(0, static_cast<std::size_t>(precision) - out.size(), '0');
    return out;
}

}  // namespace

std::string NumberFormatter::Format(std::int64_t value, std::string_view format) {
    bool bad = false;
    std::optional<Standard> standard = ParseStandard(format, bad);
    if (bad) {
        ReportBadFormat(format);
        return Format(value, std::string_view{});
    }
    Decimal d = FromInt64(value);
    if (!standard) return CustomText(d, format);
    const char letter = standard->letter;
    const bool upper = letter >= 'A' && letter <= 'Z';
    const int precision = standard->precision;
    switch (upper ? letter : static_cast<char>(letter - 'a' + 'A')) {
        case 'G':
            if (precision <= 0 || precision >= static_cast<int>(d.digits.size())) {
                return GeneralText(d, kInt64GeneralPrecision, upper);
            }
            RoundAt(d, precision, Rounding::HalfAwayFromZero);
            return GeneralText(d, precision, upper);
        case 'D': {
            // IntegerDigits puts back the trailing zeros, but gives an empty text for zero, hence
            // the special case. Padding comes before the sign: -5 with D3 gives "-005".
            std::string digits = d.IsZero() ? std::string("0") : IntegerDigits(d);
            if (static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return WithSign(d, digits);
        }
        case 'X':
            return HexText(value, precision, upper);
        case 'F':
        // Integers have no fraction, so no rounding is needed and the decimals are all zeros.
        case 'N': {
            const int decimals = precision < 0 ? kDefaultFixedDecimals : precision;
            return WithSign(d, FixedText(d, decimals, letter == 'N' || letter == 'n'));
        }
        case 'E': {
            const int decimals = precision < 0 ? kDefaultExponentDecimals : precision;
            // Integers round ties away from zero where floating values go to even: 1250 with E1
            // gives 1.3E+003 here, but 1.2E+003 as a double.
            RoundAt(d, decimals + 1, Rounding::HalfAwayFromZero);
            return WithSign(d, ScientificText(d, decimals, false, upper ? 'E' : 'e', kStandardExponentDigits));
        }
        case 'P':
            return PercentText(d, precision < 0 ? kDefaultFixedDecimals : precision);
        case 'C':
            return CurrencyText(d, precision < 0 ? kDefaultFixedDecimals : precision, Rounding::HalfAwayFromZero);
        default:
            ReportBadFormat(format);
            return Format(value, std::string_view{});
    }
}

std::string NumberFormatter::Format(double value, std::string_view format) { return FormatFloating(value, format); }

std::string NumberFormatter::Format(float value, std::string_view format) { return FormatFloating(value, format); }

// Copies plain text and replaces items of the form {index,alignment:format}; "{{" and "}}" stand
// for single braces. An index may be used repeatedly or not at all.
std::string NumberFormatter::Composite(std::string_view format, const std::vector<Arg>& args) {
    std::string out;
    // Any error gives up the text built so far: callers get the whole format back, with its
    // braces, and never half a result.
    auto fail = [&](std::string_view message) {
        engine::Log::Error(std::string(message) + std::string(format));
        return std::string(format);
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            return fail(kBadComposite);
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        // The first '}' ends the item, so an item's format cannot contain one.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return fail(kBadComposite);
        std::string_view item = format.substr(i + 1, close - i - 1);
        i = close;
        std::string_view itemFormat;
        // The format is split off before the comma is looked for; otherwise the comma in
        // "{0:#,##0}" would be taken for an alignment.
        if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view align = item.substr(comma + 1);
            while (!align.empty() && align.front() == ' ') align.remove_prefix(1);
            while (!align.empty() && align.back() == ' ') align.remove_suffix(1);
            auto [ptr, ec] = std::from_chars(align.data(), align.data() + align.size(), alignment);
            // The number must fill the whole text, so an alignment such as "5x" is an error and
            // not read as 5.
            if (ec != std::errc() || ptr != align.data() + align.size()) return fail(kBadComposite);
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        std::size_t index = 0;
        auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || ec != std::errc() || ptr != item.data() + item.size()) return fail(kBadComposite);
        if (index >= args.size()) return fail(kMissingArgument);
        // Strings are inserted as they are and ignore the item's format; numbers go through the
        // Format overload for their type.
        std::string text = std::visit(
            [itemFormat](const auto& value) -> std::string {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    return value;
                } else {
                    return Format(value, itemFormat);
                }
            },
            args[index]);
        // Alignment is a minimum width and longer texts are not cut. A positive one pads on the
        // left, so 2.5 in "{0,6:F1}" gets three spaces in front; a negative one pads on the right.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            if (alignment > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        out += text;
    }
    return out;
}

#pragma once
// Number texts in the invariant culture ('.' decimal point, ',' group separator), in the forms the
// game's format texts are written in:
//   standard formats  a letter with an optional precision: C, D, E, F, G, N, P, R, X ("N2", "D5");
//   custom patterns   digit placeholders 0 and #, '.', ',' (grouping, or scaling by 1000 right
//                     before the point), '%', E+0 exponents, 'quoted' and \escaped literals, up to
//                     three sections split by ';' (positive, negative, zero);
//   composite formats "{0}", "{0:N2}", "{1,5}", "{0,-8:0.0}", with "{{" and "}}" for braces.
// Rounding: standard formats round the exact binary value to nearest, ties to even; custom
// patterns first take 15 significant digits of a double (7 of a float), then round half away from
// zero. The default text of a float or double is the shortest text that reads back the same.
// A bad format is reported on the log as an error; the number's default text is used instead.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class NumberFormatter {
public:
    static constexpr std::string_view kBadFormat = "Bad number format: ";
    static constexpr std::string_view kBadComposite = "Bad composite format: ";
    static constexpr std::string_view kMissingArgument = "Composite format names a missing argument: ";
    static constexpr std::string_view kNaN = "NaN";
    static constexpr std::string_view kPositiveInfinity = "Infinity";
    static constexpr std::string_view kNegativeInfinity = "-Infinity";
    static constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // the invariant culture's sign
    static constexpr std::string_view kPercentSuffix = " %";
    // Largest precision a standard format may ask for.
    static constexpr int kMaxPrecision = 99;

    // One argument of a composite format; texts ignore a format string.
    using Arg = std::variant<std::int64_t, float, double, std::string>;

    static std::string Format(std::int64_t value, std::string_view format = {});
    static std::string Format(double value, std::string_view format = {});
    static std::string Format(float value, std::string_view format = {});
    static std::string Format(int value, std::string_view format = {}) {
        return Format(static_cast<std::int64_t>(value), format);
    }

    static std::string Composite(std::string_view format, const std::vector<Arg>& args);
    template <class... Ts>
    static std::string Composite(std::string_view format, const Ts&... args) {
        return Composite(format, std::vector<Arg>{MakeArg(args)...});
    }

    template <class T>
    static Arg MakeArg(const T& value) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return std::string(value);
        }
    }
};

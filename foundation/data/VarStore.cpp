#include "foundation/data/VarStore.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/text/TextOf.h"

namespace {
constexpr std::string_view kTrueText = "true";
constexpr std::string_view kFalseText = "false";
constexpr std::string_view kBlank = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlank);
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(kBlank);
    return text.substr(start, end - start + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Whole text as a number of type N (a leading '+' allowed); nothing otherwise.
template <class N>
std::optional<N> Parse(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Floating values become integers rounded to even, within the target's range.
std::optional<double> RoundedInRange(double d, double lo, double hi) {
    if (std::isnan(d)) return std::nullopt;
    const double r = std::nearbyint(d);
    if (r < lo || r > hi) return std::nullopt;
    return r;
}
}  // namespace

std::optional<VarStore::Scalar> VarStore::AsScalar(const std::any& value) {
    if (auto* v = std::any_cast<bool>(&value)) return Scalar{*v};
    if (auto* v = std::any_cast<int>(&value)) return Scalar{static_cast<std::int64_t>(*v)};
    if (auto* v = std::any_cast<long>(&value)) return Scalar{static_cast<std::int64_t>(*v)};
    if (auto* v = std::any_cast<long long>(&value)) return Scalar{static_cast<std::int64_t>(*v)};
    if (auto* v = std::any_cast<short>(&value)) return Scalar{static_cast<std::int64_t>(*v)};
    if (auto* v = std::any_cast<unsigned>(&value)) return Scalar{static_cast<std::uint64_t>(*v)};
    if (auto* v = std::any_cast<unsigned long>(&value)) return Scalar{static_cast<std::uint64_t>(*v)};
    if (auto* v = std::any_cast<unsigned long long>(&value)) return Scalar{static_cast<std::uint64_t>(*v)};
    if (auto* v = std::any_cast<float>(&value)) return Scalar{*v};
    if (auto* v = std::any_cast<double>(&value)) return Scalar{*v};
    if (auto* v = std::any_cast<std::string>(&value)) return Scalar{*v};
    return std::nullopt;
}

std::optional<bool> VarStore::ToBool(const Scalar& s) {
    if (auto* b = std::get_if<bool>(&s)) return *b;
    if (auto* i = std::get_if<std::int64_t>(&s)) return *i != 0;
    if (auto* u = std::get_if<std::uint64_t>(&s)) return *u != 0;
    if (auto* f = std::get_if<float>(&s)) return *f != 0.f;
    if (auto* d = std::get_if<double>(&s)) return *d != 0.0;
    const std::string_view text = Trimmed(std::get<std::string>(s));
    if (EqualsIgnoreCase(text, kTrueText)) return true;
    if (EqualsIgnoreCase(text, kFalseText)) return false;
    return std::nullopt;
}

std::optional<std::int64_t> VarStore::ToInt64(const Scalar& s) {
    constexpr double kLo = -9223372036854775808.0;
    constexpr double kHi = 9223372036854774784.0;  // largest double below 2^63
    if (auto* b = std::get_if<bool>(&s)) return *b ? 1 : 0;
    if (auto* i = std::get_if<std::int64_t>(&s)) return *i;
    if (auto* u = std::get_if<std::uint64_t>(&s)) {
        if (*u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(*u);
    }
    if (auto* f = std::get_if<float>(&s)) {
        auto r = RoundedInRange(*f, kLo, kHi);
        if (!r) return std::nullopt;
        return static_cast<std::int64_t>(*r);
    }
    if (auto* d = std::get_if<double>(&s)) {
        auto r = RoundedInRange(*d, kLo, kHi);
        if (!r) return std::nullopt;
        return static_cast<std::int64_t>(*r);
    }
    return Parse<std::int64_t>(std::get<std::string>(s));
}

std::optional<std::uint64_t> VarStore::ToUInt64(const Scalar& s) {
    constexpr double kHi = 18446744073709549568.0;  // largest double below 2^64
    if (auto* b = std::get_if<bool>(&s)) return *b ? 1u : 0u;
    if (auto* i = std::get_if<std::int64_t>(&s)) {
        if (*i < 0) return std::nullopt;
        return static_cast<std::uint64_t>(*i);
    }
    if (auto* u = std::get_if<std::uint64_t>(&s)) return *u;
    if (auto* f = std::get_if<float>(&s)) {
        auto r = RoundedInRange(*f, 0.0, kHi);
        if (!r) return std::nullopt;
        return static_cast<std::uint64_t>(*r);
    }
    if (auto* d = std::get_if<double>(&s)) {
        auto r = RoundedInRange(*d, 0.0, kHi);
        if (!r) return std::nullopt;
        return static_cast<std::uint64_t>(*r);
    }
    return Parse<std::uint64_t>(std::get<std::string>(s));
}

std::optional<double> VarStore::ToDouble(const Scalar& s) {
    if (auto* b = std::get_if<bool>(&s)) return *b ? 1.0 : 0.0;
    if (auto* i = std::get_if<std::int64_t>(&s)) return static_cast<double>(*i);
    if (auto* u = std::get_if<std::uint64_t>(&s)) return static_cast<double>(*u);
    if (auto* f = std::get_if<float>(&s)) return static_cast<double>(*f);
    if (auto* d = std::get_if<double>(&s)) return *d;
    return Parse<double>(std::get<std::string>(s));
}

std::string VarStore::ToText(const Scalar& s) {
    return std::visit([](const auto& v) { return TextOf(v); }, s);
}

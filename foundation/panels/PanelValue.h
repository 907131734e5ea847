#pragma once
// The small typed value that panel modules and UI nodes keep as show parameters and named
// variables. Numbers, booleans and texts convert between each other the standard way (invariant
// culture; a float read as an integer rounds half to even; a text read as a number must be one);
// any other type is read back only as the type it was stored as. An absent value (nothing, or a
// null) reads as the default of the type asked for. A read that cannot be made throws
// PanelValue::ConversionError naming both types.
#include <any>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

class PanelValue {
public:
    static constexpr std::string_view kCannotConvert = "PanelValue: cannot convert ";
    static constexpr std::string_view kTo = " to ";
    static constexpr std::string_view kOpenQuote = " '";
    static constexpr std::string_view kCloseQuote = "'";
    static constexpr std::string_view kBoolName = "bool";
    static constexpr std::string_view kIntegerName = "integer";
    static constexpr std::string_view kNumberName = "number";
    static constexpr std::string_view kTextName = "text";
    static constexpr std::string_view kTrueText = "True";
    static constexpr std::string_view kFalseText = "False";

    class ConversionError : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    PanelValue() = default;
    PanelValue(std::nullptr_t) {}  // NOLINT: null is the absent value
    template <class T, class D = std::decay_t<T>, class = std::enable_if_t<!std::is_same_v<D, PanelValue>>>
    PanelValue(T&& value) {  // NOLINT: any value converts implicitly, as a parameter does
        Store(std::forward<T>(value));
    }

    bool HasValue() const { return !std::holds_alternative<std::monostate>(value_); }

    // The value as T; T{} when absent.
    template <class T>
    T As() const {
        if (!HasValue()) return T{};
        if constexpr (std::is_same_v<T, bool>) {
            return ToBool();
        } else if constexpr (std::is_integral_v<T>) {
            return ToIntegral<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ToDouble());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToText();
        } else {
            if (const auto* any = std::get_if<std::any>(&value_)) {
                if (const T* exact = std::any_cast<T>(any)) return *exact;
            }
            Fail(typeid(T).name());
        }
    }

    // Name of the stored kind (for messages).
    std::string KindName() const;

private:
    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, std::any>;

    template <class T>
    void Store(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool>) {
            value_ = static_cast<bool>(value);
        } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
            value_ = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_integral_v<D>) {
            value_ = static_cast<std::uint64_t>(value);
        } else if constexpr (std::is_floating_point_v<D>) {
            value_ = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
            if constexpr (std::is_pointer_v<std::remove_reference_t<T>>) {
                if (value == nullptr) return;  // a null text is absent
            }
            value_ = std::string(std::string_view(value));
        } else if constexpr (std::is_pointer_v<D>) {
            if (value != nullptr) value_ = std::any(value);
        } else {
            value_ = std::any(std::forward<T>(value));
        }
    }

    bool ToBool() const;
    double ToDouble() const;
    std::string ToText() const;
    // Whole value as a signed or unsigned 64-bit integer (rounded half to even from a float).
    std::optional<std::int64_t> ToInt64() const;
    std::optional<std::uint64_t> ToUInt64() const;
    [[noreturn]] void Fail(std::string_view target) const;

    template <class T>
    T ToIntegral() const {
        if constexpr (std::is_signed_v<T>) {
            std::optional<std::int64_t> v = ToInt64();
            if (!v || *v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                *v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                Fail(kIntegerName);
            }
            return static_cast<T>(*v);
        } else {
            std::optional<std::uint64_t> v = ToUInt64();
            if (!v || *v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Fail(kIntegerName);
            return static_cast<T>(*v);
        }
    }

    Storage value_;
};

/*
 * Chooses at compile time, by the type of the value, how its text is made. TextOf tries its
 * branches from top to bottom, so special types stand before the general ones that would also
 * accept them. Optionals, handles and shared pointers are unwrapped by calling TextOf again on
 * what they hold, until a branch writes the text itself. IsMissingValue uses the same traits but
 * looks only at the outermost layer.
 */
#pragma once
// The text form of a value, as the game's joins, logs and record texts write values: numbers in
// the invariant culture (floats as their shortest round-trip text), booleans as True and False,
// vectors as (x, y, z) with two decimals, colours as RGBA(r, g, b, a) with three, engine objects by
// name. IsMissingValue tells null pointers, empty handles and empty optionals, which logs write as
// their null text.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/text/NumberFormatter.h"

namespace textof {

inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";
inline constexpr std::string_view kVectorFormat = "F2";
inline constexpr std::string_view kColorFormat = "F3";
inline constexpr std::string_view kListSeparator = ", ";
inline constexpr std::string_view kColorPrefix = "RGBA(";
inline constexpr std::string_view kOpen = "(";
inline constexpr std::string_view kClose = ")";
inline constexpr std::string_view kNullText = "null";

// These traits match the exact wrapper type. Const on the value itself does not disturb them,
// because TextOf and IsMissingValue deduce T from a const reference.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The prefix has to bring the opening parenthesis, since only the closing one is added here. The
// parts 1 and 2.5 with "F2" and "(" give "(1.00, 2.50)".
inline std::string Join(std::initializer_list<float> parts, std::string_view format, std::string_view prefix) {
    std::string out(prefix);
    bool first = true;
    for (float part : parts) {
        if (!first) out += kListSeparator;
        out += NumberFormatter::Format(part, format);
        first = false;
    }
    return out + std::string(kClose);
}

}  // namespace textof

template <class T>
bool IsMissingValue(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return true;
    } else if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>) {
        return value == nullptr;
    } else if constexpr (textof::IsRef<T>::value || textof::IsSharedPtr<T>::value) {
        return !value;
    } else if constexpr (textof::IsOptional<T>::value) {
        // An optional that holds an empty handle counts as present here, though TextOf writes the
        // null text for it.
        return !value.has_value();
    } else {
        return false;
    }
}

// A std::optional<engine::Ref<T>> shows the path: the optional branch passes the handle on, the
// handle branch passes its pointer on, and the pointer branch writes the object's name. An empty
// layer on the way ends it with the null text.
template <class T>
std::string TextOf(const T& value) {
    // bool and char are integral types as well, so both must be handled before the integral
    // branch, or true would be written as 1 and 'A' as 65.
    if constexpr (std::is_same_v<T, bool>) {
        return std::string(value ? textof::kTrue : textof::kFalse);
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // Enums are written as their number, not as the name of the enumerator.
        return NumberFormatter::Format(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return NumberFormatter::Format(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        // A null character pointer must be caught before the string_view is built, as that would
        // read through it to find the length.
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return std::string(textof::kNullText);
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        return textof::Join({value.x, value.y}, textof::kVectorFormat, textof::kOpen);
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return textof::Join({value.x, value.y, value.z}, textof::kVectorFormat, textof::kOpen);
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return textof::Join({value.r, value.g, value.b, value.a}, textof::kColorFormat, textof::kColorPrefix);
    } else if constexpr (textof::IsOptional<T>::value) {
        return value ? TextOf(*value) : std::string(textof::kNullText);
    } else if constexpr (textof::IsRef<T>::value) {
        return value ? TextOf(value.Get()) : std::string(textof::kNullText);
    } else if constexpr (textof::IsSharedPtr<T>::value) {
        return value ? TextOf(value.get()) : std::string(textof::kNullText);
    } else if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr) return std::string(textof::kNullText);
        // Engine objects are named through the pointer; a pointer to any other type is followed
        // and the value behind it is written.
        if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
            return value->GetName();
        } else {
            return TextOf(*value);
        }
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return std::string(textof::kNullText);
    } else if constexpr (std::is_base_of_v<engine::Object, T>) {
        return value.GetName();
    } else {
        // The condition depends on T, so it is checked only for types that reach this last branch,
        // and a type without ToString stops the build with this message.
        static_assert(
            requires { value.ToString(); }, "no text form for this type");
        return value.ToString();
    }
}

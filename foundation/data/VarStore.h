#pragma once
// Named values of any type. Reads convert between numbers, booleans and texts the standard way
// (a stored 64-bit integer reads as a float, "12" reads as 12, a float reads as an integer rounded
// to even); any other type must be read as the type it was stored as. A stored null reads as null
// for pointers and handles. A read that cannot be converted is reported as an error and gives the
// default value (the one passed, or T{}).
#include <any>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/Log.h"
#include "engine/Object.h"

class VarStore {
public:
    static constexpr std::string_view kCannotRead = "VarStore: cannot read '";
    static constexpr std::string_view kCannotReadAs = "' as the type asked for";

    template <class T>
    void SetVar(std::string_view key, T val) {
        if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::nullptr_t>) {
            values[std::string(key)] = std::string(std::string_view(val));
        } else {
            values[std::string(key)] = std::move(val);
        }
    }

    // The value of key as T; T{} when key is absent.
    template <class T>
    T GetVar(std::string_view key) const {
        return GetVar<T>(key, T{});
    }
    // The value of key as T; defVal when key is absent.
    template <class T>
    T GetVar(std::string_view key, T defVal) const {
        auto it = values.find(key);
        if (it == values.end()) return defVal;
        std::optional<T> read = Read<T>(it->second);
        if (!read) {
            engine::Log::Error(std::string(kCannotRead) + std::string(key) + std::string(kCannotReadAs));
            return defVal;
        }
        return std::move(*read);
    }

    bool HasKey(std::string_view key) const { return values.find(key) != values.end(); }
    void Clear() { values.clear(); }

    std::map<std::string, std::any, std::less<>> values;

private:
    using Scalar = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string>;
    static std::optional<Scalar> AsScalar(const std::any& value);
    static std::optional<bool> ToBool(const Scalar& s);
    static std::optional<std::int64_t> ToInt64(const Scalar& s);
    static std::optional<std::uint64_t> ToUInt64(const Scalar& s);
    static std::optional<double> ToDouble(const Scalar& s);
    static std::string ToText(const Scalar& s);

    template <class T>
    struct IsNullable : std::bool_constant<std::is_pointer_v<T>> {};
    template <class U>
    struct IsNullable<std::shared_ptr<U>> : std::true_type {};
    template <class U>
    struct IsNullable<engine::Ref<U>> : std::true_type {};

    template <class T>
    static std::optional<T> Read(const std::any& value) {
        if (const T* exact = std::any_cast<T>(&value)) return *exact;
        if constexpr (IsNullable<T>::value) {
            if (std::any_cast<std::nullptr_t>(&value)) return T{};
        }
        if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            std::optional<Scalar> scalar = AsScalar(value);
            if (!scalar) return std::nullopt;
            if constexpr (std::is_same_v<T, bool>) {
                return ToBool(*scalar);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return ToText(*scalar);
            } else if constexpr (std::is_floating_point_v<T>) {
                auto d = ToDouble(*scalar);
                if (!d) return std::nullopt;
                return static_cast<T>(*d);
            } else if constexpr (std::is_signed_v<T>) {
                auto i = ToInt64(*scalar);
                if (!i || *i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    *i > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                    return std::nullopt;
                }
                return static_cast<T>(*i);
            } else {
                auto u = ToUInt64(*scalar);
                if (!u || *u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
                return static_cast<T>(*u);
            }
        } else {
            return std::nullopt;
        }
    }
};

#pragma once
// The host bridge: the platform layer around the game (login, adverts, device services) reached by
// named static calls on its classes, with plain values. A host answers later with text messages
// to a named scene object (engine/host/HostMessages.h). A run without a host attached fails every
// call; tests attach a scripted host (engine/host/ScriptedHost.h).
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/host/HostValue.h"

namespace engine {

// Outcome of a typed host call: the value, or why there is none. Callers take ValueOr(fallback).
template <class T>
struct HostResult {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
    T ValueOr(T fallback) const { return value ? *value : std::move(fallback); }
};

class HostBridge {
public:
    static constexpr std::string_view kNoHost = "no host is attached";
    static constexpr std::string_view kWrongType = "answered ";
    static constexpr std::string_view kWrongTypeMiddle = " where the caller expects ";
    static constexpr std::string_view kUnknownError = "unknown error";

    // What a call that cannot be made throws (a host may throw anything else, too).
    class CallError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~HostBridge() = default;

    // Both throw when the class, field or method is missing or the call fails.
    virtual HostValue GetStatic(std::string_view className, std::string_view fieldName) = 0;
    virtual HostValue CallStatic(std::string_view className, std::string_view methodName,
                                 const std::vector<HostValue>& args) = 0;

    // The attached host, or null.
    static HostBridge* Current() { return current_.get(); }
    // Null detaches. Engine::Reset keeps the host (tests attach one per fixture).
    static void Attach(std::shared_ptr<HostBridge> host) { current_ = std::move(host); }

    // Calls on the attached host that never throw: a missing host, a throwing call or a result of
    // another kind gives no value and the reason. T is std::monostate (the result is ignored),
    // bool, std::int32_t, std::int64_t (an int result widens), float or std::string.
    template <class T>
    static HostResult<T> Call(std::string_view className, std::string_view methodName,
                              const std::vector<HostValue>& args);
    static HostResult<HostValue> Get(std::string_view className, std::string_view fieldName);

private:
    static HostResult<HostValue> Invoke(std::string_view className, std::string_view methodName,
                                        const std::vector<HostValue>& args);
    static std::string WrongType(const HostValue& got, std::string_view expected);

    static inline std::shared_ptr<HostBridge> current_;
};

template <class T>
HostResult<T> HostBridge::Call(std::string_view className, std::string_view methodName,
                               const std::vector<HostValue>& args) {
    HostResult<HostValue> raw = Invoke(className, methodName, args);
    if (!raw) return {std::nullopt, std::move(raw.error)};
    if constexpr (std::is_same_v<T, std::monostate>) {
        return {std::monostate{}, {}};
    } else {
        if (const T* exact = std::get_if<T>(&*raw.value)) return {*exact, {}};
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (const auto* narrow = std::get_if<std::int32_t>(&*raw.value)) return {std::int64_t{*narrow}, {}};
        }
        return {std::nullopt, WrongType(*raw.value, HostValueTypeName(HostValue(T{})))};
    }
}

}  // namespace engine

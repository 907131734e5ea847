#pragma once
// The Android host layer's Java side as the bridge sees it: static fields and static methods of
// named Java classes, called with plain values. The host itself is outside the game; a run
// without one attached fails every call, and tests attach a scripted one.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A Java object handle of the host (the current activity); an empty handle stands for none.
struct JavaObject {
    std::string handle;
};

using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, float, std::string, std::vector<std::string>, JavaObject>;

class JavaHost {
public:
    static constexpr std::string_view kNoHost = "no Android host is attached";

    // What a call that cannot be made throws (a host may throw anything else, too).
    class CallError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~JavaHost() = default;

    // Throw when the class, field or method is missing or the call fails.
    virtual JavaValue GetStatic(std::string_view className, std::string_view fieldName) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view methodName,
                                 const std::vector<JavaValue>& args) = 0;

    // The attached host, or null.
    static JavaHost* Current() { return current_.get(); }
    // Null detaches.
    static void Attach(std::shared_ptr<JavaHost> host) { current_ = std::move(host); }

private:
    static inline std::shared_ptr<JavaHost> current_;
};

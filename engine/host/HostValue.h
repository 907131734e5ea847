#pragma once
// Values that cross the host bridge: the arguments of a host call and its typed results.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An object handle of the host (for example its current activity); an empty handle stands for none.
struct HostObject {
    std::string handle;
    bool operator==(const HostObject&) const = default;
};

// none, bool, int (32-bit), long (64-bit), float, text, a text array, an object handle.
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string,
                               std::vector<std::string>, HostObject>;

// The kind's name for messages ("none", "bool", "int", "long", "float", "text", "text array", "object").
std::string_view HostValueTypeName(const HostValue& value);

}  // namespace engine

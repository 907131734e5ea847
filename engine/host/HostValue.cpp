/*
 * Names a host value's kind by its variant index, so the table must keep the order of HostValue's
 * alternatives.
 */
#include "engine/host/HostValue.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, std::variant_size_v<HostValue>> kTypeNames = {
    "none", "bool", "int", "long", "float", "text", "text array", "object",
};

}  // namespace

std::string_view HostValueTypeName(const HostValue& value) { return kTypeNames[value.index()]; }

}  // namespace engine

/*
 * Connects JsonUtility to DumpJson and ParseJson, and records a parse failure as an error on the
 * caller's ReadContext, which FromJsonOverwrite needs before it gives up.
 */
#include "engine/JsonUtility.h"

#include "engine/Json.h"

namespace engine {
namespace {
constexpr int kPrettyIndent = 4;
constexpr std::string_view kNotJson = "not JSON: ";
}  // namespace

std::string JsonUtility::Dump(const reflect::Json& json, bool prettyPrint) {
    // An indent of -1 keeps the output on one line.
    return DumpJson(json, prettyPrint ? kPrettyIndent : -1);
}

std::optional<reflect::Json> JsonUtility::Parse(std::string_view json, reflect::ReadContext& ctx) {
    std::string error;
    std::optional<reflect::Json> parsed = ParseJson(json, &error);
    if (!parsed) ctx.Error({}, std::string(kNotJson) + error);
    return parsed;
}

}  // namespace engine

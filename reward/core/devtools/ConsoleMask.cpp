#include "reward/core/devtools/ConsoleMask.h"

#include <array>
#include <regex>

namespace {

// Members whose values are tokens or identifiers.
constexpr std::string_view kIdentifierNames =
    "token|accessToken|signature|userId|deviceId|adId|inviteCode|inviterCode|appKey|appId|secondAttrAppToken|"
    "taAppID|OneLinkId_Android|OneLinkId|requestNo|ppCardId";
// Members that make a body account data.
constexpr std::array<std::string_view, 7> kAccountMembers{"payeeAccount", "payeeName", "email",      "cardNumber",
                                                          "cvc",          "expiry",    "accessToken"};

const std::regex& JsonMember() {
    static const std::regex pattern("(\"(?:" + std::string(kIdentifierNames) +
                                    ")\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|-?[0-9][0-9.eE+-]*)");
    return pattern;
}

const std::regex& QueryMember() {
    static const std::regex pattern("(\\b(?:" + std::string(kIdentifierNames) + ")=)([^&\\s\"]+)");
    return pattern;
}

std::string Unquoted(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::string Replace(const std::string& text, const std::regex& pattern, bool quote) {
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        const std::smatch& match = *it;
        out.append(last, match[0].first);
        out += match[1].str();
        const std::string masked = ConsoleMask::Identifier(Unquoted(match[2].str()));
        out += quote ? "\"" + masked + "\"" : masked;
        last = match[0].second;
    }
    out.append(last, text.cend());
    return out;
}

}  // namespace

std::string ConsoleMask::Identifier(std::string_view value) {
    if (value.size() <= kShownCharacters) return std::string(kMask);
    return std::string(kMask) + std::string(value.substr(value.size() - kShownCharacters));
}

std::string ConsoleMask::Mask(std::string_view text) {
    std::string out(text);
    const auto body = out.find_first_of("{[");
    if (body != std::string::npos) {
        for (std::string_view member : kAccountMembers) {
            const std::string quoted = "\"" + std::string(member) + "\"";
            if (out.find(quoted, body) != std::string::npos) {
                out = out.substr(0, body) + std::string(kHiddenBody);
                break;
            }
        }
    }
    out = Replace(out, JsonMember(), true);
    return Replace(out, QueryMember(), false);
}

#pragma once
// What the developer tools may show of a text: tokens and identifiers only by their last four
// characters, and nothing of a request or reply body that carries account data.
#include <string>
#include <string_view>

class ConsoleMask {
public:
    static constexpr std::string_view kMask = "****";
    static constexpr std::size_t kShownCharacters = 4;
    // Stands in for a body with account data.
    static constexpr std::string_view kHiddenBody = "[body with account data hidden]";

    // "****" followed by the last four characters; only "****" for four characters or fewer.
    static std::string Identifier(std::string_view value);
    // The text with the values of token and identifier members (JSON "name": value and query
    // name=value) masked, and everything from the first '{' or '[' replaced by kHiddenBody when
    // it names an account-data member.
    static std::string Mask(std::string_view text);
};

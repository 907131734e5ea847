#pragma once
// Links that come from the server (tiles, banners, adverts, partner games) open only when they are
// well-formed http or https addresses. A refused link is logged by its scheme and host alone, since
// full links may carry invite codes or tracking values.
#include <cstddef>
#include <string>
#include <string_view>

class SafeLink {
public:
    static constexpr std::string_view kRefusedLog = "SafeLink: refused a link that is no web address: ";
    static constexpr std::string_view kEmptyLog = "(empty)";
    static constexpr std::string_view kHttp = "http://";
    static constexpr std::string_view kHttps = "https://";
    static constexpr std::string_view kUnknownScheme = "(no scheme)";
    static constexpr std::size_t kMaxSchemeShown = 16;

    // http:// or https:// (any case), a host, and no blanks or control characters.
    static bool IsWebLink(std::string_view url);
    // Opens a web link through the platform; anything else is refused with a log line (false).
    static bool Open(std::string_view url);
    // A value percent-encoded for a query: letters, digits and -._~ stay, every other byte is %XX.
    static std::string Encode(std::string_view value);
    // What a log may show of a link: its scheme and host.
    static std::string Redacted(std::string_view url);
};

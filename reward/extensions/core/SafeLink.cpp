#include "reward/extensions/core/SafeLink.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/Log.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::size_t SchemeLength(std::string_view url) {
    if (StartsWithNoCase(url, SafeLink::kHttps)) return SafeLink::kHttps.size();
    if (StartsWithNoCase(url, SafeLink::kHttp)) return SafeLink::kHttp.size();
    return 0;
}

}  // namespace

bool SafeLink::IsWebLink(std::string_view url) {
    const std::size_t scheme = SchemeLength(url);
    if (scheme == 0) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    const std::string_view rest = url.substr(scheme);
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // The authority must name a host: not empty, no user part, not only a port.
    return !host.empty() && host.find('@') == std::string_view::npos && host.front() != ':';
}

bool SafeLink::Open(std::string_view url) {
    if (!IsWebLink(url)) {
        engine::Log::Warning(std::string(kRefusedLog) + Redacted(url));
        return false;
    }
    return engine::Application::OpenURL(url);
}

std::string SafeLink::Encode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xf]);
        }
    }
    return out;
}

std::string SafeLink::Redacted(std::string_view url) {
    if (url.empty()) return std::string(kEmptyLog);
    const std::size_t scheme = SchemeLength(url);
    if (scheme == 0) {
        // Only a short scheme of the refused link is shown; everything after it may be private.
        const std::size_t colon = url.find(':');
        return colon == std::string_view::npos || colon > kMaxSchemeShown ? std::string(kUnknownScheme)
                                                                          : std::string(url.substr(0, colon + 1));
    }
    const std::string_view rest = url.substr(scheme);
    return std::string(url.substr(0, scheme)) + std::string(rest.substr(0, rest.find_first_of("/?#")));
}

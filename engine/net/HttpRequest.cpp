/*
 * Stores a request's parts through chained setters, then turns them into an address and checks
 * them. The setters keep header names, values and query pairs exactly as given. Escaping waits
 * until FullUrl, and Validate is where a bad method, address or header is found. It reports the
 * first problem as text and an empty text means none.
 */
#include "engine/net/HttpRequest.h"

#include <cctype>

#include "engine/net/HttpTexts.h"

namespace engine {
namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values, which bytes from
        // 0x80 up can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// RFC 7230 token characters: what a method or a header name may hold.
bool IsToken(std::string_view text) {
    // Without this an empty text would pass, since the loop has nothing to refuse.
    if (text.empty()) return false;
    constexpr std::string_view kSpecials = "!#$%&'*+-.^_`|~";
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && kSpecials.find(c) == std::string_view::npos) return false;
    }
    return true;
}

// A value may not end the header line early (no CR, LF or NUL).
bool IsHeaderValue(std::string_view text) {
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\0') return false;
    }
    return true;
}

// Refuses control bytes, space and DEL. Bytes from 0x80 up pass, and neither scheme nor host is
// looked at.
bool IsUrl(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace

bool HttpHeader::NameIs(std::string_view other) const { return SameNoCase(name, other); }

HttpRequest HttpRequest::Get(std::string url) { return HttpRequest(std::string(HttpTexts::kGet), std::move(url)); }

HttpRequest HttpRequest::Post(std::string url, std::string body) {
    HttpRequest request(std::string(HttpTexts::kPost), std::move(url));
    request.body = std::move(body);
    return request;
}

HttpRequest& HttpRequest::Query(std::string key, std::string value) & {
    query.emplace_back(std::move(key), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::Header(std::string name, std::string value) & {
    // A repeated name adds a second entry; HeaderValue then returns the earlier one.
    headers.push_back(HttpHeader{std::move(name), std::move(value)});
    return *this;
}

HttpRequest& HttpRequest::Body(std::string bytes) & {
    body = std::move(bytes);
    return *this;
}

HttpRequest& HttpRequest::Timeout(double seconds) & {
    // Negative values and NaN both fail the comparison and become 0, which means no limit.
    timeoutSeconds = seconds > 0 ? seconds : 0;
    return *this;
}

HttpRequest& HttpRequest::KeepReplyHeaders(bool keep) & {
    keepReplyHeaders = keep;
    return *this;
}

HttpRequest& HttpRequest::AllowLocalFile(bool allow) & {
    allowLocalFile = allow;
    return *this;
}

std::string HttpRequest::Escape(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Works byte by byte: a space (0x20) becomes %20, and a two-byte UTF-8 character becomes
        // two escapes. Unsigned keeps the shift below within 0 to 15.
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 0xF]);
        }
    }
    return out;
}

std::string HttpRequest::FullUrl() const {
    // With url "/a?x=1" and the pair ("q", "a b") the result is "/a?x=1&q=a%20b".
    if (query.empty()) return url;
    std::string out = url;
    // An address that already has a query gets the pairs appended to it.
    out += url.find('?') == std::string::npos ? HttpTexts::kQueryStart : HttpTexts::kQueryJoin;
    for (std::size_t i = 0; i < query.size(); ++i) {
        if (i > 0) out += HttpTexts::kQueryJoin;
        out += Escape(query[i].first);
        out += HttpTexts::kQueryPair;
        out += Escape(query[i].second);
    }
    return out;
}

// The view points into the stored header, so it lasts only while headers stay unchanged. A header
// with an empty value looks the same as an absent one.
std::string_view HttpRequest::HeaderValue(std::string_view name) const {
    for (const auto& header : headers) {
        if (header.NameIs(name)) return header.value;
    }
    return {};
}

std::string HttpRequest::Validate() const {
    if (!IsToken(method)) return std::string(HttpTexts::kBadMethod) + method;
    if (!IsUrl(url)) return std::string(HttpTexts::kBadUrl);
    for (const auto& header : headers) {
        if (!IsToken(header.name) || !IsHeaderValue(header.value)) {
            // Escaping the name keeps a line break in it from splitting the message.
            return std::string(HttpTexts::kBadHeader) + HttpRequest::Escape(header.name);
        }
    }
    return {};
}

}  // namespace engine

/*
 * Gathers the fixed strings of the HTTP code as compile-time views, so nothing is allocated until
 * a caller builds a std::string from one.
 */
#pragma once
// Texts of the HTTP client: error texts it reports and its log lines.
#include <string_view>

namespace engine {

struct HttpTexts {
    static constexpr std::string_view kGet = "GET";
    static constexpr std::string_view kPost = "POST";
    static constexpr std::string_view kHead = "HEAD";
    // FullUrl starts with this one, or with the join when the address already holds a question
    // mark.
    static constexpr std::string_view kQueryStart = "?";
    static constexpr std::string_view kQueryJoin = "&";
    static constexpr std::string_view kQueryPair = "=";
    static constexpr std::string_view kHeaderJoin = ": ";
    static constexpr std::string_view kHeaderEmpty = ";";  // curl's way to send a header with no value
    // In a libcurl header list, a name with a colon and nothing after it removes that header.
    static constexpr std::string_view kNoExpect = "Expect:";
    static constexpr std::string_view kWebProtocols = "http,https";
    static constexpr std::string_view kWebAndFileProtocols = "http,https,file";

    static constexpr std::string_view kTimedOut = "Request timeout";
    // Texts that end in a space are prefixes: the caller appends the detail, as Validate does with
    // the method.
    static constexpr std::string_view kBadMethod = "Invalid request method: ";
    static constexpr std::string_view kBadHeader = "Invalid request header: ";
    static constexpr std::string_view kBadUrl = "Invalid request address";
    static constexpr std::string_view kNoScriptedReply = "No scripted reply for ";
    static constexpr std::string_view kSetupFailed = "Could not set up the transfer: ";
    static constexpr std::string_view kNoAsyncResolver =
        "libcurl has no asynchronous name resolver: name look-ups will block the frame";
    // Followed by the exception's what(), or by the text below when the thrown object is no
    // std::exception.
    static constexpr std::string_view kCallbackThrew = "HTTP callback threw: ";
    static constexpr std::string_view kUnknownException = "unknown exception";
};

}  // namespace engine

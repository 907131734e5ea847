#pragma once
// One HTTP request as the caller describes it. Built with chained setters:
//   HttpRequest::Get(url).Query("id", "7").Header("X-Key", key).Timeout(10)
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
    // Header names compare without case.
    bool NameIs(std::string_view other) const;
    bool operator==(const HttpHeader&) const = default;
};

class HttpRequest {
public:
    HttpRequest() = default;
    HttpRequest(std::string method, std::string url) : method(std::move(method)), url(std::move(url)) {}

    static HttpRequest Get(std::string url);
    // body is sent as is (raw UTF-8 bytes); an empty body sends no upload.
    static HttpRequest Post(std::string url, std::string body = {});

    // Each setter has a twin for temporaries, so a chain built in a Send call moves, not copies.
    // Appends a query pair; keys and values are percent-escaped when the address is built.
    HttpRequest& Query(std::string key, std::string value) &;
    HttpRequest&& Query(std::string key, std::string value) && {
        return std::move(Query(std::move(key), std::move(value)));
    }
    HttpRequest& Header(std::string name, std::string value) &;
    HttpRequest&& Header(std::string name, std::string value) && {
        return std::move(Header(std::move(name), std::move(value)));
    }
    HttpRequest& Body(std::string bytes) &;
    HttpRequest&& Body(std::string bytes) && { return std::move(Body(std::move(bytes))); }
    // Seconds for the whole transfer; 0 (default) waits for ever.
    HttpRequest& Timeout(double seconds) &;
    HttpRequest&& Timeout(double seconds) && { return std::move(Timeout(seconds)); }
    // Reply headers are collected into the response (off by default).
    HttpRequest& KeepReplyHeaders(bool keep = true) &;
    HttpRequest&& KeepReplyHeaders(bool keep = true) && { return std::move(KeepReplyHeaders(keep)); }
    // Lets the request read a file:// address (the local download cache). Off by default.
    HttpRequest& AllowLocalFile(bool allow = true) &;
    HttpRequest&& AllowLocalFile(bool allow = true) && { return std::move(AllowLocalFile(allow)); }

    // The address with the escaped query appended.
    std::string FullUrl() const;
    // First request header of that name, compared without case; empty when absent.
    std::string_view HeaderValue(std::string_view name) const;
    // Empty when the request can be sent; else why not (a bad method or a header with line breaks).
    std::string Validate() const;

    // Percent-escapes everything but the unreserved characters (letters, digits, - . _ ~).
    static std::string Escape(std::string_view text);

    std::string method = std::string("GET");
    std::string url;
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<HttpHeader> headers;
    std::string body;
    double timeoutSeconds = 0;
    bool keepReplyHeaders = false;
    bool allowLocalFile = false;
};

}  // namespace engine

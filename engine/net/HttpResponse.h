#pragma once
// What a finished request gives back.
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

// Why a transfer failed; None when a reply (of any status) arrived.
enum class HttpErrorKind { None, Timeout, Resolve, Connect, Tls, Protocol, InvalidRequest, Other };

struct HttpResponse {
    long status = 0;             // HTTP status code; 0 when no reply arrived
    std::string error;           // transport error text; empty when a reply arrived (whatever its status)
    HttpErrorKind errorKind = HttpErrorKind::None;
    std::string body;            // reply bytes as received
    std::vector<HttpHeader> headers;  // reply headers, only when the request asked for them

    bool HasError() const { return errorKind != HttpErrorKind::None; }
    // A reply arrived with a status of 400 or more.
    bool IsHttpError() const { return !HasError() && status >= 400; }
    // A reply arrived with a 2xx status.
    bool Succeeded() const { return !HasError() && status >= 200 && status < 300; }
    std::string_view Text() const { return body; }
    // First reply header of that name, compared without case; empty when absent.
    std::string_view Header(std::string_view name) const;
};

}  // namespace engine

#pragma once
// The engine's HTTP client. Requests go out through one transport (libcurl by default) that the
// frame loop advances once per frame, at the start of the frame, so replies reach callbacks
// before Update and awaiting routines in the same frame. Nothing blocks the main thread.
//
//   HttpClient::Send(HttpRequest::Get(url).Query("id", id).Header(name, value).Timeout(10), this)
//       .OnDone([](const HttpResponse& r) { ... });
//   HttpResponse r = co_await HttpClient::Send(HttpRequest::Post(url, json).Timeout(20));
#include <cstddef>
#include <memory>

#include "engine/Object.h"
#include "engine/net/HttpCall.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

class HttpClient {
public:
    // Sends a request. With an owner (an object or behaviour), the request is cancelled when the
    // owner is destroyed and nothing reports; an owner already destroyed sends nothing.
    static HttpCall Send(HttpRequest request, Ref<Object> owner = {});
    static HttpCall Send(HttpRequest request, HttpCallState::Callback onDone, Ref<Object> owner = {});

    // Replaces the transport (null: libcurl, made when first needed); calls in flight are cancelled.
    // Returns the previous one.
    static std::shared_ptr<HttpTransport> SetTransport(std::shared_ptr<HttpTransport> transport);
    static HttpTransport& Transport();

    // Calls sent and not yet done or cancelled.
    static std::size_t InFlight();
    static void CancelAll();

    // The frame step: moves transfers on and reports finished calls. The frame loop calls it.
    static void Update(double unscaledSeconds);

private:
    friend class HttpCall;
    static void Cancel(HttpCallState& state);
    static float DownloadProgress(const HttpCallState& state);
};

}  // namespace engine

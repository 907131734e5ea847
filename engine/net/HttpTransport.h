#pragma once
// What carries requests: libcurl in the game, a scripted fake in unit tests. Driven by the
// HTTP client on the main thread, once per frame.
#include <cstdint>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

using HttpTransferId = std::uint64_t;

// Receives finished transfers during Poll. Must not start or cancel transfers itself.
class HttpCompletionSink {
public:
    virtual void Complete(HttpTransferId id, HttpResponse&& response) = 0;

protected:
    ~HttpCompletionSink() = default;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Begins a transfer. A request the transport cannot send completes with an error at the next Poll.
    virtual void Start(HttpTransferId id, const HttpRequest& request) = 0;
    // Drops a running transfer; it never completes. Unknown ids are ignored.
    virtual void Cancel(HttpTransferId id) = 0;
    // Moves transfers on by one frame of unscaledSeconds and reports the ones that finished.
    // Never blocks.
    virtual void Poll(double unscaledSeconds, HttpCompletionSink& sink) = 0;
    // Share of the reply received so far, 0 to 1 (0 while the size is unknown).
    virtual float DownloadProgress(HttpTransferId /*id*/) const { return 0.f; }
};

}  // namespace engine

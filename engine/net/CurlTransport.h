#pragma once
// The real transport: one libcurl multi handle, advanced without blocking once per frame.
// Connections and name look-ups are kept by the multi handle and reused; easy handles are
// pooled, each with its own TLS sessions. TLS peers are always verified.
#include <memory>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(HttpTransferId id, const HttpRequest& request) override;
    void Cancel(HttpTransferId id) override;
    void Poll(double unscaledSeconds, HttpCompletionSink& sink) override;
    float DownloadProgress(HttpTransferId id) const override;

    // Transfers started and not yet finished or cancelled.
    std::size_t Active() const { return active_.size(); }
    // True when libcurl resolves names off the calling thread.
    static bool HasAsyncResolver();

private:
    struct Transfer;
    Transfer* Find(HttpTransferId id) const;
    void Recycle(std::size_t activeIndex);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> active_;
    std::vector<std::unique_ptr<Transfer>> spare_;
    // Requests refused before they reached libcurl; reported at the next Poll.
    std::vector<std::unique_ptr<Transfer>> refused_;
};

}  // namespace engine

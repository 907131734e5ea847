#pragma once
// Scripted transport for unit tests: replies, errors, delays (frames or seconds of frame time)
// and time-outs, and a log of every request sent. Install it with HttpClient::SetTransport.
//
//   auto fake = std::make_shared<FakeHttpTransport>();
//   HttpClient::SetTransport(fake);
//   fake->Script(HttpTexts::kGet, "https://host/api/x", FakeHttpTransport::Reply::Ok("{}").AfterFrames(2));
#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

class FakeHttpTransport : public HttpTransport {
public:
    struct Reply {
        long status = 200;
        std::string body;
        std::vector<HttpHeader> headers;
        HttpErrorKind errorKind = HttpErrorKind::None;
        std::string error;
        int delayFrames = 0;        // further polls before the reply; 0: the first poll after sending
        double delaySeconds = 0;    // frame time that must pass before the reply
        bool never = false;         // no reply at all: only the request's time-out ends it

        static Reply Ok(std::string body);
        static Reply Status(long status, std::string body = {});
        static Reply Fail(HttpErrorKind kind, std::string error);
        static Reply Never();
        Reply& AfterFrames(int frames);
        Reply& AfterSeconds(double seconds);
        Reply& WithHeader(std::string name, std::string value);
    };

    // Queues a reply for the next request of that method whose address before its query is url.
    // Replies queued for the same request are used in order; the last one is kept for later requests.
    void Script(std::string_view method, std::string url, Reply reply);
    // Reply for requests nothing was scripted for (default: a connect error naming the address).
    void SetFallback(Reply reply);
    void ClearScripts();

    // Every request started, in order (cancelled ones included).
    const std::vector<HttpRequest>& Sent() const { return sent_; }
    void ClearSent() { sent_.clear(); }
    // Transfers waiting for their reply.
    std::size_t Pending() const { return pending_.size(); }
    // Ids of transfers cancelled so far.
    const std::vector<HttpTransferId>& Cancelled() const { return cancelled_; }

    void Start(HttpTransferId id, const HttpRequest& request) override;
    void Cancel(HttpTransferId id) override;
    void Poll(double unscaledSeconds, HttpCompletionSink& sink) override;
    float DownloadProgress(HttpTransferId id) const override;

private:
    struct Route {
        std::string method;
        std::string url;
        std::vector<Reply> replies;
        std::size_t next = 0;
    };
    struct Transfer {
        HttpTransferId id = 0;
        Reply reply;
        double timeoutSeconds = 0;
        int frames = 0;
        double seconds = 0;
    };

    Reply Take(const HttpRequest& request);

    std::vector<Route> routes_;
    bool hasFallback_ = false;
    Reply fallback_;
    std::vector<HttpRequest> sent_;
    std::vector<Transfer> pending_;
    std::vector<HttpTransferId> cancelled_;
};

}  // namespace engine

#pragma once
// The desktop host layer's own HTTP, as a phone's host layer has its own: each request runs on a
// worker thread with libcurl (TLS verified, no redirects, http and https only), so the main thread
// never waits. The reply goes to the request's done handler on that worker thread; LocalHost's
// handlers only queue host messages, which is safe from any thread.
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "reward/core/LocalHost.h"

class LocalHostHttp {
public:
    static constexpr long kDefaultTimeoutMs = 15000;
    static constexpr std::string_view kAllowedProtocols = "http,https";
    static constexpr std::string_view kJsonContentType = "Content-Type: application/json";
    static constexpr std::string_view kHeaderJoin = ": ";
    static constexpr std::string_view kBadHeader = "LocalHostHttp: header line breaks refused: ";
    static constexpr std::string_view kInitFailed = "LocalHostHttp: no HTTP handle";

    struct Reply {
        // Any HTTP answer, also a refusal with an error status; false when none came.
        bool replied = false;
        long httpStatus = 0;
        std::string body;
        // Why no answer came (the transport's error text).
        std::string error;
    };
    using Done = std::function<void(Reply reply)>;

    // host: scheme, name and port, e.g. "http://127.0.0.1:8080" (the request paths start with '/').
    explicit LocalHostHttp(std::string host, long timeoutMs = kDefaultTimeoutMs);
    // Waits for the requests still running; each ends at its time-out at the latest.
    ~LocalHostHttp();
    LocalHostHttp(const LocalHostHttp&) = delete;
    LocalHostHttp& operator=(const LocalHostHttp&) = delete;

    // POSTs body (JSON) to host + path with the extra headers (name, value); done runs on the worker.
    // Call from the main thread.
    void Post(std::string path, std::vector<std::pair<std::string, std::string>> headers, std::string body, Done done);
    // Waits until every request sent so far has run its done handler (shutdown and tests).
    void WaitIdle();

    const std::string& host() const { return host_; }

    // A login service for LocalHost that posts its login requests through http.
    static LocalHost::LoginService LoginService(std::shared_ptr<LocalHostHttp> http);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    // Joins the workers that are done, so a long run keeps no dead threads.
    void ReapFinished();

    std::string host_;
    long timeoutMs_;
    std::list<Worker> workers_;
};

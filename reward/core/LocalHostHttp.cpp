#include "reward/core/LocalHostHttp.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace {

std::once_flag curlInit;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

LocalHostHttp::Reply Run(const std::string& url, const std::vector<std::pair<std::string, std::string>>& headers,
                         const std::string& body, long timeoutMs) {
    LocalHostHttp::Reply reply;
    for (const auto& [name, value] : headers) {
        // A line break would start another header or the body.
        if (HasLineBreak(name) || HasLineBreak(value)) {
            reply.error = std::string(LocalHostHttp::kBadHeader) + name;
            return reply;
        }
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = LocalHostHttp::kInitFailed;
        return reply;
    }
    curl_slist* list = curl_slist_append(nullptr, std::string(LocalHostHttp::kJsonContentType).c_str());
    for (const auto& [name, value] : headers) {
        list = curl_slist_append(list, (name + std::string(LocalHostHttp::kHeaderJoin) + value).c_str());
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, std::string(LocalHostHttp::kAllowedProtocols).c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        reply.replied = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.httpStatus);
    } else {
        reply.body.clear();
        reply.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    }
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return reply;
}

}  // namespace

LocalHostHttp::LocalHostHttp(std::string host, long timeoutMs) : host_(std::move(host)), timeoutMs_(timeoutMs) {
    // Once, on the main thread, before any worker uses libcurl.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

LocalHostHttp::~LocalHostHttp() { WaitIdle(); }

void LocalHostHttp::Post(std::string path, std::vector<std::pair<std::string, std::string>> headers, std::string body,
                         Done done) {
    ReapFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([url = host_ + path, headers = std::move(headers), body = std::move(body),
                        done = std::move(done), timeoutMs = timeoutMs_, finished] {
        Reply reply = Run(url, headers, body, timeoutMs);
        if (done) done(std::move(reply));
        finished->store(true);
    });
    workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

void LocalHostHttp::WaitIdle() {
    for (Worker& worker : workers_) {
        if (worker.thread.joinable()) worker.thread.join();
    }
    workers_.clear();
}

void LocalHostHttp::ReapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->finished->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

LocalHost::LoginService LocalHostHttp::LoginService(std::shared_ptr<LocalHostHttp> http) {
    return [http = std::move(http)](const LocalHost::LoginRequest& request,
                                    std::function<void(bool replied, std::string body)> done) {
        http->Post(request.path, {{request.headerName, request.headerValue}}, request.body,
                   [done = std::move(done)](Reply reply) {
                       if (!reply.replied && !reply.error.empty()) {
                           done(false, std::move(reply.error));
                       } else {
                           done(reply.replied, std::move(reply.body));
                       }
                   });
    };
}

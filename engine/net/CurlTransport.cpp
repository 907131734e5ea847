/*
 * Runs HTTP requests through one libcurl multi handle. Start sets up an easy handle and adds it,
 * Poll advances the running transfers and hands finished ones to the sink, and Cancel drops one
 * without a report. A Transfer moves between three lists: active_ while libcurl holds it, refused_
 * when it could not be started, spare_ when it is idle and ready for reuse. Its heap address stays
 * fixed through these moves, which matters because libcurl keeps raw pointers into it.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "engine/net/HttpTexts.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;

// libcurl's global set-up has to come before the multi handle is made, so the constructor calls
// this first. The once flag keeps further transports from repeating it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        if (!CurlTransport::HasAsyncResolver()) Log::Warning(HttpTexts::kNoAsyncResolver);
    });
}

HttpErrorKind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpErrorKind::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpErrorKind::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpErrorKind::Resolve;
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpErrorKind::Connect;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
            return HttpErrorKind::Tls;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpErrorKind::InvalidRequest;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpErrorKind::Protocol;
        default:
            return HttpErrorKind::Other;
    }
}

}  // namespace

// One request's easy handle with the memory libcurl points at while it runs: upload, headers and
// errorText. It can't be copied, as a copy would free the same handle and list twice.
struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    HttpTransferId id = 0;
    curl_slist* headers = nullptr;
    std::string upload;  // the body must outlive the transfer: libcurl does not copy it
    HttpResponse response;
    bool keepHeaders = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() : easy(curl_easy_init()) {}
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Call this only once the easy handle is out of the multi handle, since it frees the header
    // list and body a running transfer reads. curl_easy_reset then forgets the options, including
    // pointers to that memory, but keeps live connections and TLS session data.
    void Clear() {
        curl_slist_free_all(headers);
        headers = nullptr;
        upload.clear();
        response = HttpResponse{};
        errorText[0] = '\0';
        if (easy) curl_easy_reset(easy);
    }

    // May run many times for one reply, each call adding its piece. Returning any count other than
    // the one given would make libcurl abort the transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        t->response.body.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        // A new status line (after a redirect or 100 Continue) starts a new header block.
        if (line.rfind("HTTP/", 0) == 0) {
            t->response.headers.clear();
            return size * count;
        }
        auto colon = line.find(':');
        if (colon == std::string_view::npos) return size * count;
        auto trim = [](std::string_view s) {
            while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
            while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) {
                s.remove_suffix(1);
            }
            return s;
        };
        // Only the first colon splits the line, so "X-Time: 10:30\r\n" gives the name X-Time and
        // the value 10:30.
        t->response.headers.push_back(
            HttpHeader{std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
        return size * count;
    }
};

bool CurlTransport::HasAsyncResolver() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    return info && (info->features & CURL_VERSION_ASYNCHDNS) != 0;
}

CurlTransport::CurlTransport() {
    GlobalInit();
    multi_ = curl_multi_init();
}

// Handles leave the multi handle before they are freed, and the multi handle goes last, the order
// libcurl asks for. Transfers still under way end without reaching a sink.
CurlTransport::~CurlTransport() {
    for (auto& t : active_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    active_.clear();
    spare_.clear();
    refused_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

CurlTransport::Transfer* CurlTransport::Find(HttpTransferId id) const {
    for (const auto& t : active_) {
        if (t->id == id) return t.get();
    }
    return nullptr;
}

// Does not report from inside the call: a request that can't start waits in refused_ for the next
// Poll, so its error reaches the caller through the sink like other outcomes.
void CurlTransport::Start(HttpTransferId id, const HttpRequest& request) {
    std::unique_ptr<Transfer> t;
    if (!spare_.empty()) {
        t = std::move(spare_.back());
        spare_.pop_back();
    } else {
        t = std::make_unique<Transfer>();
    }
    t->id = id;
    t->keepHeaders = request.keepReplyHeaders;

    std::string invalid = request.Validate();
    if (invalid.empty() && !t->easy) invalid = std::string(HttpTexts::kSetupFailed) + std::string(HttpTexts::kBadUrl);
    if (!invalid.empty()) {
        t->response.errorKind = HttpErrorKind::InvalidRequest;
        t->response.error = std::move(invalid);
        refused_.push_back(std::move(t));
        return;
    }

    CURL* easy = t->easy;
    const std::string url = request.FullUrl();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());  // libcurl copies option texts
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A transfer that times out or is cancelled while its name look-up hangs would otherwise wait
    // on the frame for the resolver thread; this leaves the thread to end and clean up by itself.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    if (t->keepHeaders) {
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    }
    const std::string protocols(request.allowLocalFile ? HttpTexts::kWebAndFileProtocols : HttpTexts::kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols.c_str());
    // Redirects stay on the web list even when the request itself may open a local file, so a
    // server cannot send the client to one.
    const std::string redirectProtocols(HttpTexts::kWebProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (request.timeoutSeconds > 0) {
        // Zero would mean no limit to libcurl, so tiny time-outs are raised to 1 ms: 0.0004 s is
        // 0.4 ms, cut to 0, then raised to 1. A timeoutSeconds of zero or less sets no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000.0)));
    }

    if (request.method == HttpTexts::kGet) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == HttpTexts::kHead) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        if (request.method != HttpTexts::kPost) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        t->upload = request.body;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Points into the Transfer's own copy, so the caller's request may go away. The explicit
        // size lets a body hold zero bytes and lets an empty one go out with length 0.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->upload.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->upload.size()));
    }

    std::string line;
    for (const auto& header : request.headers) {
        line.assign(header.name);
        // libcurl takes a line with nothing after the colon as an order to leave that header out,
        // so an empty value needs its own form.
        if (header.value.empty()) {
            line += HttpTexts::kHeaderEmpty;
        } else {
            line += HttpTexts::kHeaderJoin;
            line += header.value;
        }
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    // No 100-continue round trip before larger bodies.
    const std::string noExpect(HttpTexts::kNoExpect);
    t->headers = curl_slist_append(t->headers, noExpect.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);

    CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    if (added != CURLM_OK) {
        t->response.errorKind = HttpErrorKind::Other;
        t->response.error = std::string(HttpTexts::kSetupFailed) + curl_multi_strerror(added);
        refused_.push_back(std::move(t));
        return;
    }
    active_.push_back(std::move(t));
}

// Takes the transfer out of the multi handle before clearing it, as libcurl may use its buffers
// until then. Later indices shift down by one.
void CurlTransport::Recycle(std::size_t activeIndex) {
    std::unique_ptr<Transfer> t = std::move(active_[activeIndex]);
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(activeIndex));
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    t->Clear();
    spare_.push_back(std::move(t));
}

void CurlTransport::Cancel(HttpTransferId id) {
    for (std::size_t i = 0; i < active_.size(); ++i) {
        if (active_[i]->id == id) {
            Recycle(i);
            return;
        }
    }
    // A refused request has not been reported yet, so it can still be cancelled; it is not in the
    // multi handle and needs only Clear.
    for (std::size_t i = 0; i < refused_.size(); ++i) {
        if (refused_[i]->id == id) {
            refused_[i]->Clear();
            spare_.push_back(std::move(refused_[i]));
            refused_.erase(refused_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void CurlTransport::Poll(double /*unscaledSeconds*/, HttpCompletionSink& sink) {
    while (!refused_.empty()) {
        // Moved out of the list before the sink runs, so a callback that starts or cancels
        // requests may change refused_ freely.
        std::unique_ptr<Transfer> t = std::move(refused_.front());
        refused_.erase(refused_.begin());
        sink.Complete(t->id, std::move(t->response));
        t->Clear();
        spare_.push_back(std::move(t));
    }
    if (active_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        // Copied now because Recycle removes the handle from the multi handle, after which msg may
        // no longer be read.
        const CURLcode result = msg->data.result;
        HttpResponse& response = t->response;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.errorKind = KindOf(result);
        if (response.errorKind == HttpErrorKind::Timeout) {
            response.error = HttpTexts::kTimedOut;
        } else if (result != CURLE_OK) {
            response.error = t->errorText[0] != '\0' ? t->errorText : curl_easy_strerror(result);
        }
        if (result != CURLE_OK) response.status = 0;  // a failed transfer has no reply to speak of
        const HttpTransferId id = t->id;
        for (std::size_t i = 0; i < active_.size(); ++i) {
            if (active_[i].get() == t) {
                // Recycle resets the response, so it is moved out first. Recycling before the
                // report also leaves active_ consistent and the handle reusable if the sink starts
                // a new request.
                HttpResponse finished = std::move(response);
                Recycle(i);
                sink.Complete(id, std::move(finished));
                break;
            }
        }
    }
}

// 0 also stands for an unknown id, a refused request or a reply whose length was not announced,
// where libcurl gives -1. With 250 of 1000 bytes received the result is 0.25.
float CurlTransport::DownloadProgress(HttpTransferId id) const {
    Transfer* t = Find(id);
    if (!t) return 0.f;
    curl_off_t received = 0;
    curl_off_t expected = -1;
    curl_easy_getinfo(t->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (expected <= 0) return 0.f;
    return std::min(1.f, static_cast<float>(received) / static_cast<float>(expected));
}

}  // namespace engine

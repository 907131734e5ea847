/*
 * Answers requests from a script instead of the network. Script fills routes_, Start logs and
 * validates the request and fixes its reply through Take, and Poll adds the frame's time to each
 * waiting transfer and completes those that are due or timed out. Time passes only through Poll,
 * so a test decides how many frames and seconds go by. Scripts added or cleared later leave
 * requests already started unchanged.
 */
#include "engine/net/FakeHttpTransport.h"

#include <algorithm>
#include <utility>

#include "engine/net/HttpTexts.h"

namespace engine {
namespace {

// Frame steps are floats; a delay due within this margin is due.
constexpr double kTimeEpsilon = 1e-6;

// "/api/x?page=2" gives "/api/x", so one script serves every query on that address.
std::string_view WithoutQuery(std::string_view url) {
    auto mark = url.find('?');
    return mark == std::string_view::npos ? url : url.substr(0, mark);
}

}  // namespace

FakeHttpTransport::Reply FakeHttpTransport::Reply::Ok(std::string body) { return Status(200, std::move(body)); }

FakeHttpTransport::Reply FakeHttpTransport::Reply::Status(long status, std::string body) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

FakeHttpTransport::Reply FakeHttpTransport::Reply::Fail(HttpErrorKind kind, std::string error) {
    Reply reply;
    reply.status = 0;
    // A failure without an error kind would look like a success to Poll, so None becomes Other.
    reply.errorKind = kind == HttpErrorKind::None ? HttpErrorKind::Other : kind;
    reply.error = std::move(error);
    return reply;
}

FakeHttpTransport::Reply FakeHttpTransport::Reply::Never() {
    Reply reply;
    reply.never = true;
    return reply;
}

FakeHttpTransport::Reply& FakeHttpTransport::Reply::AfterFrames(int frames) {
    delayFrames = frames < 0 ? 0 : frames;
    return *this;
}

FakeHttpTransport::Reply& FakeHttpTransport::Reply::AfterSeconds(double seconds) {
    delaySeconds = seconds < 0 ? 0 : seconds;
    return *this;
}

FakeHttpTransport::Reply& FakeHttpTransport::Reply::WithHeader(std::string name, std::string value) {
    headers.push_back(HttpHeader{std::move(name), std::move(value)});
    return *this;
}

void FakeHttpTransport::Script(std::string_view method, std::string url, Reply reply) {
    for (auto& route : routes_) {
        if (route.method == method && route.url == url) {
            route.replies.push_back(std::move(reply));
            return;
        }
    }
    // A route is made with its first reply, so replies is never empty and Take can index it
    // without a check.
    routes_.push_back(Route{std::string(method), std::move(url), {std::move(reply)}, 0});
}

void FakeHttpTransport::SetFallback(Reply reply) {
    fallback_ = std::move(reply);
    hasFallback_ = true;
}

void FakeHttpTransport::ClearScripts() {
    routes_.clear();
    hasFallback_ = false;
}

FakeHttpTransport::Reply FakeHttpTransport::Take(const HttpRequest& request) {
    const std::string_view url = WithoutQuery(request.url);
    for (auto& route : routes_) {
        if (route.method != request.method || route.url != url) continue;
        // With A and B queued, requests get A, B, B and so on: next stops at the last index. The
        // reply is copied because it may be used again.
        Reply reply = route.replies[route.next];
        if (route.next + 1 < route.replies.size()) route.next++;
        return reply;
    }
    if (hasFallback_) return fallback_;
    return Reply::Fail(HttpErrorKind::Connect, std::string(HttpTexts::kNoScriptedReply) + request.method + " " +
                                                   std::string(url));
}

void FakeHttpTransport::Start(HttpTransferId id, const HttpRequest& request) {
    sent_.push_back(request);
    Transfer transfer;
    transfer.id = id;
    transfer.timeoutSeconds = request.timeoutSeconds;
    std::string invalid = request.Validate();
    if (!invalid.empty()) {
        transfer.reply = Reply::Fail(HttpErrorKind::InvalidRequest, std::move(invalid));
    } else {
        transfer.reply = Take(request);
        if (!request.keepReplyHeaders) transfer.reply.headers.clear();
    }
    pending_.push_back(std::move(transfer));
}

// Only a waiting transfer is logged as cancelled; an unknown or finished id changes nothing.
void FakeHttpTransport::Cancel(HttpTransferId id) {
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].id == id) {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            cancelled_.push_back(id);
            return;
        }
    }
}

void FakeHttpTransport::Poll(double unscaledSeconds, HttpCompletionSink& sink) {
    // Replies go out in the order their requests were sent, as their delays allow.
    std::size_t out = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Transfer& t = pending_[i];
        // Counted before the test, so delayFrames 0 is due at the first Poll and 2 at the third.
        t.frames++;
        t.seconds += unscaledSeconds;
        const Reply& reply = t.reply;
        // A float step of 0.7 arrives as about 0.69999999, and the margin still makes a 0.7 second
        // delay due. A reply due in the same Poll as the time-out wins, because due is tested
        // first.
        const bool due = !reply.never && t.frames > reply.delayFrames && t.seconds + kTimeEpsilon >= reply.delaySeconds;
        const bool timedOut = t.timeoutSeconds > 0 && t.seconds + kTimeEpsilon >= t.timeoutSeconds;
        if (due) {
            HttpResponse response;
            response.status = reply.errorKind == HttpErrorKind::None ? reply.status : 0;
            response.body = reply.body;
            response.headers = reply.headers;
            response.errorKind = reply.errorKind;
            response.error = reply.error;
            sink.Complete(t.id, std::move(response));
        } else if (timedOut) {
            HttpResponse response;
            response.errorKind = HttpErrorKind::Timeout;
            response.error = HttpTexts::kTimedOut;
            sink.Complete(t.id, std::move(response));
        } else {
            // Waiting transfers slide down over finished ones, in order; the test avoids moving an
            // element onto itself.
            if (out != i) pending_[out] = std::move(t);
            out++;
        }
    }
    pending_.resize(out);
}

float FakeHttpTransport::DownloadProgress(HttpTransferId id) const {
    for (const auto& t : pending_) {
        // Only delays in seconds give progress: 1 of 4 seconds is 0.25, while frame delays stay at
        // 0.
        if (t.id != id || t.reply.never || t.reply.delaySeconds <= 0) continue;
        return static_cast<float>(std::min(1.0, t.seconds / t.reply.delaySeconds));
    }
    return 0.f;
}

}  // namespace engine

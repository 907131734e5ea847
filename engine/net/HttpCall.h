#pragma once
// Handle to one sent request. Copies refer to the same request. A call ends once: done (a reply
// or a transport error) or cancelled. A cancelled call, or one whose owner is gone, never
// reports: no callback runs, its promise stays pending and routines awaiting it stay waiting.
//
//   HttpCall call = HttpClient::Send(HttpRequest::Get(url).Timeout(10), this);
//   call.OnDone([](const HttpResponse& r) { ... });       // callback
//   HttpResponse r = co_await call;                        // inside a Routine
//   call.AsPromise().Then([](const HttpResponse& r) { ... });
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Promise.h"
#include "engine/Routine.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpTransport.h"

namespace engine {

enum class HttpCallStatus { Pending, Done, Cancelled };

struct HttpCallState {
    using Callback = std::function<void(const HttpResponse&)>;
    HttpTransferId id = 0;
    HttpCallStatus status = HttpCallStatus::Pending;
    bool reported = false;  // callbacks have run (or were dropped)
    bool hasOwner = false;
    Ref<Object> owner;
    HttpResponse response;
    std::vector<Callback> callbacks;

    bool OwnerGone() const { return hasOwner && !owner; }
};

class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<HttpCallState> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    HttpCallStatus Status() const { return state_ ? state_->status : HttpCallStatus::Cancelled; }
    bool IsPending() const { return Status() == HttpCallStatus::Pending; }
    bool IsDone() const { return Status() == HttpCallStatus::Done; }
    bool IsCancelled() const { return Status() == HttpCallStatus::Cancelled; }
    // The reply once done; an empty response before.
    const HttpResponse& Response() const;
    // 0 to 1; 1 once done.
    float DownloadProgress() const;
    HttpTransferId Id() const { return state_ ? state_->id : 0; }

    // Drops the request: the transfer stops and nothing reports. No effect once reported.
    void Cancel() const;
    // fn runs on the main thread when the call is done (at once when it already is), unless the
    // call is cancelled or its owner is gone by then. A throw in fn is logged.
    const HttpCall& OnDone(HttpCallState::Callback fn) const;
    // Resolves with the response when a reply arrived (whatever its status); rejects with the
    // error text on a transport error or time-out.
    Promise<HttpResponse> AsPromise() const;

    // co_await in a Routine gives the response. The awaiting routine owns the request: when it is
    // stopped (or its behaviour's object goes) while waiting, the request is cancelled.
    struct Awaiter {
        std::shared_ptr<HttpCallState> state;
        explicit Awaiter(std::shared_ptr<HttpCallState> s) : state(std::move(s)) {}
        Awaiter(Awaiter&& other) noexcept = default;
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();
        bool await_ready() const noexcept { return !state || state->status == HttpCallStatus::Done; }
        void await_suspend(Routine::Handle h) const;
        HttpResponse await_resume() const;
    };
    Awaiter operator co_await() const { return Awaiter(state_); }

    bool operator==(const HttpCall& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<HttpCallState> state_;
};

}  // namespace engine

/*
 * Connects a call's shared state to callbacks, promises and co_await. AsPromise builds on OnDone,
 * while the awaiter has its routine wait until the status is Done. A handle without state acts as
 * a cancelled call with an empty response.
 */
#include "engine/net/HttpCall.h"

#include <string>

#include "engine/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"

namespace engine {

// The shared empty response is static so that the returned reference stays valid.
const HttpResponse& HttpCall::Response() const {
    static const HttpResponse kEmpty;
    return state_ && state_->status == HttpCallStatus::Done ? state_->response : kEmpty;
}

float HttpCall::DownloadProgress() const { return state_ ? HttpClient::DownloadProgress(*state_) : 0.f; }

void HttpCall::Cancel() const {
    if (state_) HttpClient::Cancel(*state_);
}

const HttpCall& HttpCall::OnDone(HttpCallState::Callback fn) const {
    if (!state_ || !fn) return *this;
    HttpCallState& s = *state_;
    if (s.status == HttpCallStatus::Cancelled || s.OwnerGone()) return *this;
    // A call that is done but not yet reported also queues, so fn does not overtake callbacks
    // added earlier.
    if (s.status == HttpCallStatus::Pending || !s.reported) {
        s.callbacks.push_back(std::move(fn));
        return *this;
    }
    try {
        fn(s.response);
    } catch (const std::exception& e) {
        Log::Error(std::string(HttpTexts::kCallbackThrew) + e.what());
    } catch (...) {
        Log::Error(std::string(HttpTexts::kCallbackThrew) + std::string(HttpTexts::kUnknownException));
    }
    return *this;
}

Promise<HttpResponse> HttpCall::AsPromise() const {
    Promise<HttpResponse> promise;
    OnDone([promise](const HttpResponse& response) {
        if (response.HasError()) {
            promise.Reject(response.error);
        } else {
            promise.Resolve(response);
        }
    });
    return promise;
}

// Still pending here means the wait was abandoned, so the request is dropped. A moved-from awaiter
// has null state and cancels nothing.
HttpCall::Awaiter::~Awaiter() {
    if (state && state->status == HttpCallStatus::Pending) HttpClient::Cancel(*state);
}

void HttpCall::Awaiter::await_suspend(Routine::Handle h) const {
    const HttpCallState* s = state.get();  // kept alive by this awaiter while the routine waits
    detail::RegisterWait(h, RoutineWait::Until, 0, [s] { return s->status == HttpCallStatus::Done; });
}

HttpResponse HttpCall::Awaiter::await_resume() const { return state ? state->response : HttpResponse{}; }

}  // namespace engine

#include "engine/net/HttpClient.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpTexts.h"

namespace engine {
namespace {

using StatePtr = std::shared_ptr<HttpCallState>;

struct ClientState;

// Marks finished calls during the transport's poll; they report after the poll returns.
struct Collector final : HttpCompletionSink {
    ClientState* client = nullptr;
    void Complete(HttpTransferId id, HttpResponse&& response) override;
};

struct ClientState {
    std::shared_ptr<HttpTransport> transport;
    std::vector<StatePtr> inFlight;  // in sending order
    std::vector<StatePtr> finished;  // done this frame, not yet reported
    std::vector<StatePtr> reporting;
    HttpTransferId nextId = 1;
    bool hooked = false;
    bool walking = false;  // inside the walk over inFlight: cancels leave their entry for the sweep
    bool busy = false;     // inside Update: a nested frame step does nothing
    Collector collector;
};

ClientState& S() {
    static ClientState s;
    return s;
}

void Collector::Complete(HttpTransferId id, HttpResponse&& response) {
    for (auto& state : client->inFlight) {
        if (state->id != id || state->status != HttpCallStatus::Pending) continue;
        state->status = HttpCallStatus::Done;
        state->response = std::move(response);
        client->finished.push_back(state);
        return;
    }
}

void EnsureHooked() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    s.collector.client = &s;
    Engine::AddHook(FramePhase::Input, [] { HttpClient::Update(Time::unscaledDeltaTime()); });
    Engine::AddResetHook([] { HttpClient::CancelAll(); });
}

// Drops a call's callbacks without running them; their captures are released outside the caller's walk.
void DropCallbacks(HttpCallState& state) {
    std::vector<HttpCallState::Callback> dropped = std::move(state.callbacks);
    state.callbacks = {};
    state.reported = true;
}

void Report(HttpCallState& state) {
    std::vector<HttpCallState::Callback> callbacks = std::move(state.callbacks);
    state.callbacks = {};
    state.reported = true;
    for (auto& fn : callbacks) {
        // A callback may destroy the owner or cancel the call; later callbacks then stay silent.
        if (state.OwnerGone() || state.status != HttpCallStatus::Done) break;
        try {
            fn(state.response);
        } catch (const std::exception& e) {
            Log::Error(std::string(HttpTexts::kCallbackThrew) + e.what());
        } catch (...) {
            Log::Error(std::string(HttpTexts::kCallbackThrew) + std::string(HttpTexts::kUnknownException));
        }
    }
}

}  // namespace

HttpTransport& HttpClient::Transport() {
    auto& s = S();
    if (!s.transport) s.transport = std::make_shared<CurlTransport>();
    return *s.transport;
}

std::shared_ptr<HttpTransport> HttpClient::SetTransport(std::shared_ptr<HttpTransport> transport) {
    EnsureHooked();
    CancelAll();
    auto& s = S();
    std::shared_ptr<HttpTransport> previous = std::move(s.transport);
    s.transport = std::move(transport);
    return previous;
}

HttpCall HttpClient::Send(HttpRequest request, Ref<Object> owner) {
    EnsureHooked();
    auto& s = S();
    auto state = std::make_shared<HttpCallState>();
    state->id = s.nextId++;
    state->hasOwner = owner.IsSet();
    state->owner = owner;
    if (state->OwnerGone()) {
        state->status = HttpCallStatus::Cancelled;
        state->reported = true;
        return HttpCall(std::move(state));
    }
    s.inFlight.push_back(state);
    Transport().Start(state->id, request);
    return HttpCall(std::move(state));
}

HttpCall HttpClient::Send(HttpRequest request, HttpCallState::Callback onDone, Ref<Object> owner) {
    HttpCall call = Send(std::move(request), owner);
    call.OnDone(std::move(onDone));
    return call;
}

void HttpClient::Cancel(HttpCallState& state) {
    auto& s = S();
    if (state.status == HttpCallStatus::Pending) {
        if (s.transport) s.transport->Cancel(state.id);
        state.status = HttpCallStatus::Cancelled;
        // During the walk the sweep after it takes the entry out; otherwise it goes now.
        if (!s.walking) {
            std::erase_if(s.inFlight, [&state](const StatePtr& p) { return p.get() == &state; });
        }
        DropCallbacks(state);
    } else if (state.status == HttpCallStatus::Done && !state.reported) {
        state.status = HttpCallStatus::Cancelled;
        DropCallbacks(state);
    }
}

void HttpClient::CancelAll() {
    auto& s = S();
    std::vector<StatePtr> all;
    all.swap(s.inFlight);
    for (auto& state : s.finished) all.push_back(state);
    for (auto& state : s.reporting) all.push_back(state);
    s.finished.clear();
    for (auto& state : all) Cancel(*state);
}

std::size_t HttpClient::InFlight() {
    std::size_t n = 0;
    for (const auto& state : S().inFlight) n += state->status == HttpCallStatus::Pending ? 1 : 0;
    return n;
}

float HttpClient::DownloadProgress(const HttpCallState& state) {
    if (state.status == HttpCallStatus::Done) return 1.f;
    if (state.status != HttpCallStatus::Pending) return 0.f;
    return Transport().DownloadProgress(state.id);
}

void HttpClient::Update(double unscaledSeconds) {
    auto& s = S();
    if (s.busy || (s.inFlight.empty() && s.finished.empty())) return;  // idle frames do nothing
    s.busy = true;
    s.walking = true;
    HttpTransport& transport = Transport();
    // Calls whose owner went since the last frame stop before they can report. By index: a
    // released callback capture may send.
    for (std::size_t i = 0; i < s.inFlight.size(); ++i) {
        HttpCallState& state = *s.inFlight[i];
        if (state.status == HttpCallStatus::Pending && state.OwnerGone()) Cancel(state);
    }
    transport.Poll(unscaledSeconds, s.collector);
    std::erase_if(s.inFlight, [](const StatePtr& p) { return p->status != HttpCallStatus::Pending; });
    s.walking = false;

    // Reported after the walk, so callbacks may send, cancel or destroy anything.
    s.reporting.swap(s.finished);
    for (std::size_t i = 0; i < s.reporting.size(); ++i) {
        HttpCallState& state = *s.reporting[i];
        if (state.reported) continue;
        if (state.OwnerGone()) state.status = HttpCallStatus::Cancelled;
        if (state.status != HttpCallStatus::Done) {
            DropCallbacks(state);
        } else {
            Report(state);
        }
    }
    s.reporting.clear();
    s.busy = false;
}

}  // namespace engine

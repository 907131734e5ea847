#pragma once
// Multicast event with subscription tokens, raised in subscription order over a snapshot.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription of one event; 0 is never issued.
using EventToken = std::uint64_t;

namespace detail {
// The part of an event's state a subscription handle needs, whatever the event's arguments.
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual bool Remove(EventToken token) = 0;
};
}  // namespace detail

// Unsubscribes on destruction (or Reset). Safe when the event is gone first. Move-only.
class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(std::weak_ptr<detail::EventStateBase> event, EventToken token)
        : event_(std::move(event)), token_(token) {}
    EventSubscription(EventSubscription&& other) noexcept
        : event_(std::move(other.event_)), token_(std::exchange(other.token_, 0)) {}
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::move(other.event_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Reset(); }

    void Reset() {
        if (auto event = event_.lock(); event && token_ != 0) event->Remove(token_);
        event_.reset();
        token_ = 0;
    }
    EventToken Token() const { return token_; }

private:
    std::weak_ptr<detail::EventStateBase> event_;
    EventToken token_ = 0;
};

// Handlers run in subscription order. During a raise, handlers added are not called in that raise
// and handlers removed before their turn are not called. A raise with no subscription changes does
// not allocate. A handler may destroy the event itself; the raise then finishes safely. Exceptions
// from handlers propagate to the raiser.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    // An empty handler subscribes nothing and gets token 0.
    EventToken Subscribe(Handler handler) {
        if (!handler) return 0;
        const EventToken token = state_->nextToken++;
        state_->slots.push_back(std::make_unique<Slot>(Slot{token, std::move(handler), false}));
        ++state_->liveCount;
        return token;
    }
    // Subscribes for as long as the returned handle lives.
    [[nodiscard]] EventSubscription SubscribeScoped(Handler handler) {
        const EventToken token = Subscribe(std::move(handler));
        if (token == 0) return {};
        return EventSubscription(std::weak_ptr<detail::EventStateBase>(state_), token);
    }
    // Returns false when the token is not (or no longer) subscribed.
    bool Unsubscribe(EventToken token) { return state_->Remove(token); }
    void Clear() { state_->RemoveAll(); }
    // Handlers subscribed and not removed.
    std::size_t Count() const { return state_->liveCount; }

    void Invoke(Args... args) {
        // Held so the state outlives the raise even if a handler destroys the event.
        const std::shared_ptr<State> state = state_;
        const std::size_t count = state->slots.size();  // the snapshot: later ones wait
        RaiseScope scope(*state);
        // Slots are only erased outside any raise, so indices below count stay valid; the slot
        // objects themselves do not move when the vector grows.
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = *state->slots[i];
            if (!slot.removed) slot.handler(args...);
        }
    }

private:
    struct Slot {
        EventToken token = 0;
        Handler handler;
        bool removed = false;
    };

    struct State final : detail::EventStateBase {
        std::vector<std::unique_ptr<Slot>> slots;
        EventToken nextToken = 1;
        std::size_t liveCount = 0;
        int raiseDepth = 0;
        bool needsSweep = false;

        bool Remove(EventToken token) override {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                Slot& slot = *slots[i];
                if (slot.token != token || slot.removed) continue;
                slot.removed = true;
                --liveCount;
                if (raiseDepth == 0) {
                    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    needsSweep = true;  // a handler may be running; erase after the raise
                }
                return true;
            }
            return false;
        }

        void RemoveAll() {
            for (auto& slot : slots) slot->removed = true;
            liveCount = 0;
            if (raiseDepth == 0) {
                slots.clear();
            } else {
                needsSweep = true;
            }
        }

        void Sweep() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return slot->removed; });
            needsSweep = false;
        }
    };

    struct RaiseScope {
        State& state;
        explicit RaiseScope(State& s) : state(s) { ++state.raiseDepth; }
        ~RaiseScope() {
            if (--state.raiseDepth == 0 && state.needsSweep) state.Sweep();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine

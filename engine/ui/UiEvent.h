#pragma once
// Listener list of a UI widget event (a button's click, a toggle's value change, ...). Listeners
// are identified by the token AddListener returns. Invoke runs over a snapshot: listeners added or
// removed during an invoke take effect from the next one, so a listener may even replace the whole
// event (assign a new one) while it runs. Copies keep the listeners and their tokens.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one listener; 0 is never issued. Unique across all events of the run.
using ListenerToken = std::uint64_t;

namespace detail {
inline ListenerToken NextListenerToken() {
    static ListenerToken next = 1;
    return next++;
}
}  // namespace detail

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;

    // An empty function adds nothing and returns 0.
    ListenerToken AddListener(Listener listener) {
        if (!listener) return 0;
        const ListenerToken token = detail::NextListenerToken();
        Writable().push_back(Entry{token, std::move(listener)});
        return token;
    }
    // False when the token is not (or no longer) a listener of this event.
    bool RemoveListener(ListenerToken token) {
        if (!list_ || token == 0) return false;
        auto it = std::find_if(list_->begin(), list_->end(), [token](const Entry& e) { return e.token == token; });
        if (it == list_->end()) return false;
        const auto index = it - list_->begin();  // before Writable() may replace the list
        auto& list = Writable();
        list.erase(list.begin() + index);
        return true;
    }
    void RemoveAllListeners() { list_.reset(); }
    std::size_t ListenerCount() const { return list_ ? list_->size() : 0; }
    bool HasListener(ListenerToken token) const {
        if (!list_) return false;
        return std::any_of(list_->begin(), list_->end(), [token](const Entry& e) { return e.token == token; });
    }

    // Exceptions from listeners propagate; the remaining listeners of that invoke do not run.
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;  // no copy of the list itself
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.listener(args...);
    }

private:
    struct Entry {
        ListenerToken token;
        Listener listener;
    };
    using List = std::vector<Entry>;

    // Copy on write: a list shared with a running invoke or with a copy of this event is cloned.
    List& Writable() {
        if (!list_) {
            list_ = std::make_shared<List>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<List>(*list_);
        }
        return *list_;
    }

    std::shared_ptr<List> list_;
};

}  // namespace engine

/*
 * Stores handlers in one static map shared by every EventCenter instance. Registration guards each
 * chain's signature, and notification walks a copy of the chain, passing the boxed arguments to
 * each handler's invoke, which checks them before the real call.
 */
#include "foundation/events/EventCenter.h"

#include <algorithm>

#include "engine/Log.h"

std::unordered_map<std::string, EventCenter::Chain>& EventCenter::Handlers() {
    static std::unordered_map<std::string, Chain> handlers;
    return handlers;
}

void EventCenter::RegisterMain(std::string_view id, Handler handler) {
    Chain& chain = Handlers()[std::string(id)];
    // An empty chain takes a handler of any signature; a live one only its own.
    if (!chain.handlers.empty() && chain.handlers.front()->signature != handler.signature) {
        engine::Log::Error(std::string(kMismatchError) + std::string(id));
        return;
    }
    chain.handlers.push_back(std::make_shared<Handler>(std::move(handler)));
}

void EventCenter::UnregisterMain(std::string_view id, const Handler& handler) {
    auto found = Handlers().find(std::string(id));
    if (found == Handlers().end()) return;
    auto& handlers = found->second.handlers;
    // Searches from the back so the newest of several equal registrations goes first.
    auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                             [&](const std::shared_ptr<Handler>& h) { return h->SameAs(handler); });
    // base() points one past a reverse iterator's element, so the base of the next one is the
    // element itself: for handlers A, B, A, removing A erases index 2.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void EventCenter::NotifyMain(std::string_view id, const std::vector<std::any>& arguments) {
    const std::string key(id);
    auto found = Handlers().find(key);
    if (found == Handlers().end() || found->second.handlers.empty()) return;
    // Handlers may register or unregister on this id while we walk: work on the chain as it is now.
    const std::vector<std::shared_ptr<Handler>> snapshot = found->second.handlers;
    // The shared pointers keep a handler alive while its own call unregisters it; one unregistered
    // by an earlier handler still runs in this round.
    for (const std::shared_ptr<Handler>& handler : snapshot) {
        if (handler->TargetDestroyed()) {
            // Looked up afresh because an earlier handler may have cleared the map, which would
            // leave found dangling.
            auto live = Handlers().find(key);
            if (live != Handlers().end()) std::erase(live->second.handlers, handler);
            engine::Log::Warning(std::string(kDestroyedTargetWarning) + key);
            continue;
        }
        handler->invoke(arguments, key);
    }
}

// Drops the entries of all ids, so it affects every user of the hub although it is called on an
// instance.
void EventCenter::Clear() { Handlers().clear(); }

std::size_t EventCenter::Count(std::string_view id) {
    auto found = Handlers().find(std::string(id));
    return found == Handlers().end() ? 0 : found->second.handlers.size();
}

void EventCenter::ThrowMismatch(std::string_view id) {
    throw ArgumentMismatch(std::string(kArgumentMismatch) + std::string(id));
}

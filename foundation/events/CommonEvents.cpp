/*
 * Keeps one process-wide map from event name to a list of plain function pointers, which adding,
 * removing and raising all share. Nothing here locks it, so calls from several threads need
 * outside ordering.
 */
#include "foundation/events/CommonEvents.h"

#include <algorithm>

// Built on first use, so handlers can be added even during static initialisation.
std::map<std::string, std::vector<CommonEvents::CommonEventHandler>, std::less<>>& CommonEvents::commonEventHandlers() {
    static std::map<std::string, std::vector<CommonEventHandler>, std::less<>> handlers;
    return handlers;
}

void CommonEvents::AddCommonEventHandler(std::string_view id, CommonEventHandler handler) {
    if (handler == nullptr) return;
    commonEventHandlers()[std::string(id)].push_back(handler);
}

void CommonEvents::RemoveCommonEventHandler(std::string_view id, CommonEventHandler handler) {
    if (handler == nullptr) return;
    auto found = commonEventHandlers().find(id);
    if (found == commonEventHandlers().end()) return;
    auto& list = found->second;
    auto first = std::find(list.begin(), list.end(), handler);
    // A handler added twice needs two removals; an emptied list stays in the map.
    if (first != list.end()) list.erase(first);
}

void CommonEvents::OnCommonEvent(std::string_view id, const std::string& jsonParam) {
    auto found = commonEventHandlers().find(id);
    if (found == commonEventHandlers().end()) return;
    // A copy, so a handler changing the list cannot invalidate the walk.
    const std::vector<CommonEventHandler> handlers = found->second;
    // A handler removed during this walk is still called from the copy; one added waits for the
    // next event.
    for (CommonEventHandler handler : handlers) {
        if (handler != nullptr) handler(jsonParam);
    }
}

/*
 * Plays the host from a script and keeps a record of what was asked of it. A call is recorded
 * first, then passes the script in a fixed order: a throw, one batch of queued replies, a handler,
 * a fixed result, and none at the end. Scripts are looked up by method name alone, whatever the
 * class, while fields need both names. Replies go through HostMessages, so they arrive later than
 * the call's own result.
 */
#include "engine/host/ScriptedHost.h"

#include "engine/host/HostMessages.h"

namespace engine {

HostValue ScriptedHost::GetStatic(std::string_view className, std::string_view fieldName) {
    // Recorded before the lookup, so a read that throws is listed too.
    fieldReads.emplace_back(std::string(className), std::string(fieldName));
    auto found = fields_.find(std::make_pair(std::string(className), std::string(fieldName)));
    if (found == fields_.end()) throw CallError(std::string(kNoField) + std::string(fieldName));
    return found->second;
}

HostValue ScriptedHost::CallStatic(std::string_view className, std::string_view methodName,
                                   const std::vector<HostValue>& args) {
    calls.push_back(Call{std::string(className), std::string(methodName), args});
    const Call call = calls.back();  // a handler may call again and move the vector
    // A scripted throw leaves here, so queued replies stay queued for a later call and no handler
    // runs.
    if (auto thrown = throws_.find(methodName); thrown != throws_.end()) throw CallError(thrown->second);
    if (auto queued = replies_.find(methodName); queued != replies_.end() && !queued->second.empty()) {
        // One call uses up one batch, even an empty one. Sending does not end the call: a handler
        // or fixed result still answers it.
        const std::vector<std::string> replies = std::move(queued->second.front());
        queued->second.pop_front();
        // With the last text argument "cb7" and the reply "ok", the message text is "cb7|ok".
        const std::string id = LastText(call);
        for (const std::string& reply : replies) Send(id + kIdSeparator + reply);
    }
    if (auto handler = handlers_.find(methodName); handler != handlers_.end()) {
        // A copy, so the handler may replace itself through OnCall or call Clear while it runs.
        const auto fn = handler->second;
        return fn(call);
    }
    if (auto result = results_.find(methodName); result != results_.end()) return result->second;
    return {};
}

void ScriptedHost::SetReceiver(std::string objectName, std::string methodName) {
    receiverObject_ = std::move(objectName);
    receiverMethod_ = std::move(methodName);
}

void ScriptedHost::SetField(std::string_view className, std::string_view fieldName, HostValue value) {
    fields_.insert_or_assign(std::make_pair(std::string(className), std::string(fieldName)), std::move(value));
}

// Lifts an earlier Throws, but a handler set for the method still answers before this value.
void ScriptedHost::Returns(std::string_view methodName, HostValue value) {
    throws_.erase(std::string(methodName));
    results_.insert_or_assign(std::string(methodName), std::move(value));
}

void ScriptedHost::Throws(std::string_view methodName, std::string message) {
    throws_.insert_or_assign(std::string(methodName), std::move(message));
}

void ScriptedHost::QueueReplies(std::string_view methodName, std::vector<std::string> replies) {
    replies_[std::string(methodName)].push_back(std::move(replies));
}

void ScriptedHost::OnCall(std::string_view methodName, std::function<HostValue(const Call&)> handler) {
    handlers_.insert_or_assign(std::string(methodName), std::move(handler));
}

void ScriptedHost::Send(std::string text) const { HostMessages::Send(receiverObject_, receiverMethod_, std::move(text)); }

// Fields and the receiver are kept; only the records and the method scripts go.
void ScriptedHost::Clear() {
    calls.clear();
    fieldReads.clear();
    results_.clear();
    throws_.clear();
    replies_.clear();
    handlers_.clear();
}

std::vector<ScriptedHost::Call> ScriptedHost::CallsTo(std::string_view methodName) const {
    std::vector<Call> out;
    for (const Call& call : calls) {
        if (call.method == methodName) out.push_back(call);
    }
    return out;
}

std::string ScriptedHost::LastText(const Call& call) {
    // Searched from the back: for the arguments "login", 3, "cb7", true this gives "cb7". Text
    // arrays do not count as text.
    for (auto it = call.args.rbegin(); it != call.args.rend(); ++it) {
        if (const auto* text = std::get_if<std::string>(&*it)) return *text;
    }
    return {};
}

}  // namespace engine

#pragma once
// A host for tests: records every call and field read, answers calls from a script (a fixed
// result, a throw, or replies sent as host messages), and none otherwise.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/HostBridge.h"

namespace engine {

class ScriptedHost : public HostBridge {
public:
    static constexpr std::string_view kNoField = "ScriptedHost: no such field: ";
    // A reply goes out as "<the call's last text argument>|<reply>" (the callback id first).
    static constexpr char kIdSeparator = '|';

    struct Call {
        std::string className;
        std::string method;
        std::vector<HostValue> args;
    };

    HostValue GetStatic(std::string_view className, std::string_view fieldName) override;
    HostValue CallStatic(std::string_view className, std::string_view methodName,
                         const std::vector<HostValue>& args) override;

    // Where replies go: the scene object's name and its message method.
    void SetReceiver(std::string objectName, std::string methodName);
    void SetField(std::string_view className, std::string_view fieldName, HostValue value);
    // Every call of the method answers value (kept until changed).
    void Returns(std::string_view methodName, HostValue value);
    // Every call of the method throws a CallError with message (until Returns or Clear).
    void Throws(std::string_view methodName, std::string message);
    // The next call of the method that has none queued sends these replies, one message each, in order.
    void QueueReplies(std::string_view methodName, std::vector<std::string> replies);
    // Runs for every call of the method after it is recorded; its result is the call's.
    void OnCall(std::string_view methodName, std::function<HostValue(const Call&)> handler);
    // Sends one message to the receiver now; it arrives at the start of the next frame.
    void Send(std::string text) const;
    void Clear();

    // Calls of the method, in order.
    std::vector<Call> CallsTo(std::string_view methodName) const;
    // The last text argument of a call ("" when it has none): the callback id of answering calls.
    static std::string LastText(const Call& call);

    std::vector<Call> calls;
    std::vector<std::pair<std::string, std::string>> fieldReads;

private:
    std::string receiverObject_;
    std::string receiverMethod_;
    std::map<std::pair<std::string, std::string>, HostValue, std::less<>> fields_;
    std::map<std::string, HostValue, std::less<>> results_;
    std::map<std::string, std::string, std::less<>> throws_;
    std::map<std::string, std::deque<std::vector<std::string>>, std::less<>> replies_;
    std::map<std::string, std::function<HostValue(const Call&)>, std::less<>> handlers_;
};

}  // namespace engine

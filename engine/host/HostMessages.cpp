#include "engine/host/HostMessages.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {
namespace {

struct Queue {
    std::mutex lock;
    std::deque<HostMessages::Message> messages;
};

// Never destroyed: a host's worker thread may still send while the program's statics go away.
Queue& Q() {
    static auto* q = new Queue;
    return *q;
}

}  // namespace

std::vector<HostMessages::Receiver>& HostMessages::Receivers() {
    static std::vector<Receiver> receivers;
    return receivers;
}

void HostMessages::Send(std::string objectName, std::string methodName, std::string text) {
    auto& q = Q();
    std::lock_guard guard(q.lock);
    q.messages.push_back(Message{std::move(objectName), std::move(methodName), std::move(text), {}});
}

void HostMessages::RunOnMainThread(std::function<void()> task) {
    auto& q = Q();
    std::lock_guard guard(q.lock);
    q.messages.push_back(Message{{}, {}, {}, std::move(task)});
}

std::size_t HostMessages::Pending() {
    auto& q = Q();
    std::lock_guard guard(q.lock);
    return q.messages.size();
}

void HostMessages::Clear() {
    auto& q = Q();
    std::lock_guard guard(q.lock);
    q.messages.clear();
}

void HostMessages::DeliverQueued() {
    auto& q = Q();
    {
        // An empty deque already holds memory: an idle frame must not make one.
        std::lock_guard guard(q.lock);
        if (q.messages.empty()) return;
    }
    std::deque<Message> batch;
    {
        std::lock_guard guard(q.lock);
        batch.swap(q.messages);
    }
    for (const Message& message : batch) Deliver(message);
}

void HostMessages::Deliver(const Message& message) {
    if (message.task) {
        try {
            message.task();
        } catch (const std::exception& e) {
            Log::Error(std::string(kTaskThrew) + e.what());
        } catch (...) {
            Log::Error(std::string(kTaskThrew) + std::string(kUnknownError));
        }
        return;
    }
    // A name, never a path: the host addresses one object by its name.
    GameObject* target =
        message.objectName.find('/') == std::string::npos ? GameObject::Find(message.objectName) : nullptr;
    if (!target) {
        Log::Warning(std::string(kNoObject) + message.objectName);
        return;
    }
    // Receivers may add or destroy components; walk handles taken before the first call.
    std::vector<Ref<Component>> components;
    for (const auto& c : target->components()) components.emplace_back(c.get());
    bool taken = false;
    for (const Ref<Component>& ref : components) {
        for (const Receiver& receiver : Receivers()) {
            Component* component = ref.Get();
            if (!component || component->IsDestroyed()) break;
            if (receiver.methodName != message.methodName || !receiver.isInstance(*component)) continue;
            taken = true;
            try {
                receiver.invoke(*component, message.text);
            } catch (const std::exception& e) {
                Log::Error(std::string(kThrew) + message.methodName + std::string(kThrewMiddle) + e.what());
            } catch (...) {
                Log::Error(std::string(kThrew) + message.methodName + std::string(kThrewMiddle) +
                           std::string(kUnknownError));
            }
            break;  // one call per behaviour, also when a base type takes the method too
        }
    }
    if (!taken) {
        Log::Warning(std::string(kNoReceiver) + message.methodName + std::string(kOnObject) + message.objectName);
    }
}

}  // namespace engine

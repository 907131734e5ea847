#pragma once
// Text messages from the host to a named scene object: the host sends (object name, method name,
// text); the frame loop delivers the queued messages at the start of the next frame, in the order
// sent, to every behaviour of the first active object of that name that takes the method. A
// behaviour type declares the methods it takes once, in its source:
//     ENGINE_HOST_MESSAGE(SDKGaming, SDKCallBack)
// Sending is safe from any thread; delivery happens on the main thread only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace engine {

class HostMessages {
public:
    static constexpr std::string_view kNoObject = "HostMessages: no active object named ";
    static constexpr std::string_view kNoReceiver = "HostMessages: no behaviour takes ";
    static constexpr std::string_view kOnObject = " on ";
    static constexpr std::string_view kThrew = "HostMessages: a receiver of ";
    static constexpr std::string_view kThrewMiddle = " threw: ";
    static constexpr std::string_view kUnknownError = "unknown error";
    static constexpr std::string_view kTaskThrew = "HostMessages: a host task threw: ";

    struct Message {
        std::string objectName;
        std::string methodName;
        std::string text;
        // Set for a host task (RunOnMainThread) instead of a message.
        std::function<void()> task;
    };

    // Queues one message; it is delivered at the start of the next frame.
    static void Send(std::string objectName, std::string methodName, std::string text);
    // Queues host work that must run on the main thread (a worker's reply that logs or touches
    // the scene); it runs at the start of the next frame, in order with the messages.
    static void RunOnMainThread(std::function<void()> task);
    // Messages and tasks waiting for the next frame.
    static std::size_t Pending();
    // Delivers the messages queued before this call, in order; messages sent while they are
    // handled wait for the next frame. A missing object or receiver is a warning and the message
    // is dropped; a receiver that throws is logged and the others still run. Engine::Tick calls
    // it first thing; Engine::Reset drops what is queued.
    static void DeliverQueued();
    static void Clear();

    // Declares that behaviours of type T take messages named methodName through method.
    template <class T, void (T::*method)(const std::string&)>
    static bool Register(std::string_view methodName);

private:
    struct Receiver {
        std::string methodName;
        bool (*isInstance)(Component&);
        void (*invoke)(Component&, const std::string&);
    };
    static std::vector<Receiver>& Receivers();
    static void Deliver(const Message& message);
};

template <class T, void (T::*method)(const std::string&)>
bool HostMessages::Register(std::string_view methodName) {
    static_assert(std::is_base_of_v<Behaviour, T>, "host messages go to behaviours");
    Receivers().push_back(Receiver{
        std::string(methodName),
        [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
        [](Component& c, const std::string& text) { (static_cast<T&>(c).*method)(text); },
    });
    return true;
}

}  // namespace engine

#define ENGINE_HOST_MESSAGE(Type, Method)                                                       \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CONCAT(engineHostMessage_, __COUNTER__) = \
        ::engine::HostMessages::Register<Type, &Type::Method>(#Method);

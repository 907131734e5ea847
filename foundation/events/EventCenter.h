#pragma once
// String-keyed event hub of the game: each id holds one chain of handlers of one signature (zero to
// four arguments), called in registration order. Handlers are member functions bound to a target
// (or plain functions); a handler whose target object was destroyed is dropped when next notified.
#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Object.h"

class EventCenter {
public:
    // Fixed log texts; the id follows each.
    static constexpr std::string_view kMismatchError = "EventCenter: handler type differs from the chain of ";
    static constexpr std::string_view kDestroyedTargetWarning =
        "EventCenter: dropped a handler of a destroyed target on ";

    // Raised by a notification whose arguments do not match a handler's parameters.
    class ArgumentMismatch : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };
    static constexpr std::string_view kArgumentMismatch = "EventCenter: arguments do not match the handler of ";

    // One registered handler: its signature, its identity (target and function) and its call.
    struct Handler {
        std::type_index signature = typeid(void);
        const void* targetAddress = nullptr;
        std::string function;  // bytes of the bound function, for identity
        engine::Ref<engine::Object> target;
        bool objectTarget = false;  // target is an engine object that can be destroyed
        std::function<void(const std::vector<std::any>&, std::string_view)> invoke;

        bool SameAs(const Handler& other) const {
            return signature == other.signature && targetAddress == other.targetAddress && function == other.function;
        }
        bool TargetDestroyed() const { return objectTarget && !target; }
    };

    EventCenter() = default;

    // Member function handler bound to target.
    template <class T, class... Args>
    static void Register(std::string_view id, T* target, void (T::*method)(Args...)) {
        RegisterMain(id, MakeHandler(target, method));
    }
    // Plain function handler (no target; never dropped).
    template <class... Args>
    static void Register(std::string_view id, void (*function)(Args...)) {
        RegisterMain(id, MakeHandler(function));
    }

    template <class T, class... Args>
    static void Unregister(std::string_view id, T* target, void (T::*method)(Args...)) {
        UnregisterMain(id, MakeHandler(target, method));
    }
    template <class... Args>
    static void Unregister(std::string_view id, void (*function)(Args...)) {
        UnregisterMain(id, MakeHandler(function));
    }

    // Untyped forms.
    static void RegisterMain(std::string_view id, Handler handler);
    // Removes the last registration equal to handler; the id keeps its (possibly empty) entry.
    static void UnregisterMain(std::string_view id, const Handler& handler);

    // Calls every handler of id with the arguments (exact types, in order). A handler failure, or
    // arguments that do not fit a handler, leaves at once (ArgumentMismatch).
    template <class... Args>
    static void Notify(std::string_view id, Args&&... args) {
        static_assert(sizeof...(Args) <= 4, "EventCenter handlers take at most four arguments");
        NotifyMain(id, std::vector<std::any>{std::any(ArgumentOf<Args>(std::forward<Args>(args)))...});
    }
    static void NotifyMain(std::string_view id, const std::vector<std::any>& arguments);

    // Empties every chain.
    void Clear();

    // Handlers currently registered for id (0 when it has no entry).
    static std::size_t Count(std::string_view id);

    // The type an argument or parameter is matched as: decayed, with texts as std::string.
    template <class T>
    using ArgumentType = std::conditional_t<std::is_convertible_v<std::decay_t<T>, std::string_view> &&
                                                !std::is_same_v<std::decay_t<T>, std::nullptr_t>,
                                            std::string, std::decay_t<T>>;

private:
    template <class T>
    static ArgumentType<T> ArgumentOf(T&& value) {
        return ArgumentType<T>(std::forward<T>(value));
    }

    struct Chain {
        std::vector<std::shared_ptr<Handler>> handlers;
    };
    static std::unordered_map<std::string, Chain>& Handlers();

    template <class... Args>
    static void FillCall(Handler& handler, std::function<void(Args...)> call) {
        static_assert(sizeof...(Args) <= 4, "EventCenter handlers take at most four arguments");
        handler.signature = typeid(void (*)(ArgumentType<Args>...));
        handler.invoke = [call = std::move(call)](const std::vector<std::any>& arguments, std::string_view id) {
            if (arguments.size() != sizeof...(Args)) ThrowMismatch(id);
            CallWith<Args...>(call, arguments, id, std::index_sequence_for<Args...>{});
        };
    }

    // Every argument is checked before the call, so a mismatch never half-runs a handler.
    template <class... Args, std::size_t... I>
    static void CallWith(const std::function<void(Args...)>& call, const std::vector<std::any>& arguments,
                         std::string_view id, std::index_sequence<I...>) {
        using Params = std::tuple<ArgumentType<Args>...>;
        const bool fits = (true && ... && (arguments[I].type() == typeid(std::tuple_element_t<I, Params>)));
        if (!fits) ThrowMismatch(id);
        call(std::any_cast<const std::tuple_element_t<I, Params>&>(arguments[I])...);
    }

    template <class T, class... Args>
    static Handler MakeHandler(T* target, void (T::*method)(Args...)) {
        Handler handler;
        handler.targetAddress = target;
        handler.function.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        handler.function += typeid(T).name();
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            handler.target.Reset(target);
            handler.objectTarget = true;
        }
        FillCall<Args...>(handler, std::function<void(Args...)>([target, method](Args... args) {
                              (target->*method)(std::forward<Args>(args)...);
                          }));
        return handler;
    }
    template <class... Args>
    static Handler MakeHandler(void (*function)(Args...)) {
        Handler handler;
        handler.function.assign(reinterpret_cast<const char*>(&function), sizeof(function));
        FillCall<Args...>(handler, std::function<void(Args...)>(function));
        return handler;
    }

    [[noreturn]] static void ThrowMismatch(std::string_view id);
};

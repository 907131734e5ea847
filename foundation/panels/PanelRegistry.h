#pragma once
// Binds panels to code by name without run-time reflection. Panel classes register a factory under
// their class name ("Panel" + the capitalised panel name); context classes publish their lifecycle
// handlers ("On<Event>" + the capitalised panel name) under the method's own name. Which lifecycle
// hooks a class overrides is worked out when it registers: a hook counts as overridden when the
// class that declares it is not PanelBase.
//
//   PANEL_REGISTER_CLASS(PanelGame)                  // in PanelGame.cpp
//   PANEL_REGISTER_HANDLER(ViewManager, OnInitBank)  // in ViewManager.cpp
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/Component.h"
#include "foundation/panels/IPanel.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelValue.h"

class PanelModule;

// Which lifecycle hooks a panel class overrides.
struct PanelOverrides {
    static constexpr std::string_view kOnEnable = "OnEnable";
    static constexpr std::string_view kOnPostEnable = "OnPostEnable";
    static constexpr std::string_view kOnDisable = "OnDisable";
    static constexpr std::string_view kOnInit = "OnInit";
    static constexpr std::string_view kOnPause = "OnPause";
    static constexpr std::string_view kOnResume = "OnResume";
    static constexpr std::string_view kUpdate = "Update";

    bool onEnable = false;
    bool onPostEnable = false;
    bool onDisable = false;
    bool onInit = false;
    bool onPause = false;
    bool onResume = false;
    bool update = false;

    // The flag of the hook named method; false for any other name.
    bool Has(std::string_view method) const;
};

// The object a context handler runs on: a behaviour, or the script of a bound sub-panel.
struct PanelContextTarget {
    engine::Behaviour* behaviour = nullptr;
    IPanel* panel = nullptr;
};

// A published handler; it does nothing when the target is not of the class that published it.
using PanelHandler = std::function<void(const PanelContextTarget&, PanelModule&, const PanelValue&)>;

class PanelRegistry {
public:
    template <class T>
    static constexpr PanelOverrides OverridesOf() {
        PanelOverrides o;
        o.onEnable = !std::is_same_v<decltype(&T::OnEnable), void (PanelBase::*)()>;
        o.onPostEnable = !std::is_same_v<decltype(&T::OnPostEnable), void (PanelBase::*)()>;
        o.onDisable = !std::is_same_v<decltype(&T::OnDisable), void (PanelBase::*)()>;
        o.onInit = !std::is_same_v<decltype(&T::OnInit), void (PanelBase::*)()>;
        o.onPause = !std::is_same_v<decltype(&T::OnPause), void (PanelBase::*)()>;
        o.onResume = !std::is_same_v<decltype(&T::OnResume), void (PanelBase::*)()>;
        o.update = !std::is_same_v<decltype(&T::Update), void (PanelBase::*)()>;
        return o;
    }

    // Registers T as the panel class named className; a later registration of the name replaces it.
    template <class T>
    static bool RegisterPanel(std::string_view className) {
        static_assert(std::is_base_of_v<IPanel, T>, "a panel class implements IPanel");
        static_assert(std::is_default_constructible_v<T>, "a panel class has a parameterless constructor");
        PanelClass entry{[]() -> std::unique_ptr<IPanel> { return std::make_unique<T>(); }, OverridesOf<T>()};
        OverridesByType().insert_or_assign(std::type_index(typeid(T)), entry.overrides);
        Panels().insert_or_assign(std::string(className), std::move(entry));
        return true;
    }

    // A new script of the panel class named className, or null when there is none; overrides
    // receives its override flags.
    static std::unique_ptr<IPanel> CreatePanel(std::string_view className, PanelOverrides& overrides);
    // The override flags of a registered panel class.
    static std::optional<PanelOverrides> OverridesOfType(std::type_index type);

    // Publishes a handler of context class T under name (normally the method's own name): a
    // member function void(PanelModule&, const PanelValue&) of T, or any callable taking
    // (T&, PanelModule&, const PanelValue&).
    template <class T, class F>
    static bool RegisterHandler(std::string_view name, F fn) {
        static_assert(std::is_base_of_v<engine::Behaviour, T> || std::is_base_of_v<IPanel, T>,
                      "a context is a behaviour or a panel script");
        static_assert(std::is_invocable_v<F&, T&, PanelModule&, const PanelValue&>,
                      "a handler takes (module, parameter)");
        PanelHandler handler = [fn = std::move(fn)](const PanelContextTarget& target, PanelModule& module,
                                                    const PanelValue& param) mutable {
            T* self = nullptr;
            if constexpr (std::is_base_of_v<engine::Behaviour, T>) self = dynamic_cast<T*>(target.behaviour);
            if constexpr (std::is_base_of_v<IPanel, T>) {
                if (!self) self = dynamic_cast<T*>(target.panel);
            }
            if (self) std::invoke(fn, *self, module, param);
        };
        Handlers()[std::type_index(typeid(T))].insert_or_assign(std::string(name), std::move(handler));
        return true;
    }

    // The handler named name published by the class type, or nothing.
    static std::optional<PanelHandler> FindHandler(std::type_index type, std::string_view name);

private:
    struct PanelClass {
        std::function<std::unique_ptr<IPanel>()> create;
        PanelOverrides overrides;
    };
    static std::map<std::string, PanelClass, std::less<>>& Panels();
    static std::map<std::type_index, PanelOverrides>& OverridesByType();
    static std::map<std::type_index, std::map<std::string, PanelHandler, std::less<>>>& Handlers();
};

#define PANEL_REGISTRY_CONCAT_INNER(a, b) a##b
#define PANEL_REGISTRY_CONCAT(a, b) PANEL_REGISTRY_CONCAT_INNER(a, b)

// Registers a panel class under its own name; use once, in the class's .cpp (at namespace scope).
#define PANEL_REGISTER_CLASS(Type)                                                            \
    [[maybe_unused]] static const bool PANEL_REGISTRY_CONCAT(panelRegistered_, __COUNTER__) = \
        ::PanelRegistry::RegisterPanel<Type>(#Type);

// Publishes a context handler under the method's own name; use in the context class's .cpp.
#define PANEL_REGISTER_HANDLER(Type, Method)                                               \
    [[maybe_unused]] static const bool PANEL_REGISTRY_CONCAT(panelHandler_, __COUNTER__) = \
        ::PanelRegistry::RegisterHandler<Type>(#Method, &Type::Method);

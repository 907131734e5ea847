/*
 * Holds the tables that tie class names and types to factories, override flags and context
 * handlers, and answers lookups in them. The registration templates write through the same
 * accessors that the lookups read. A lookup that finds nothing returns null or an empty optional.
 */
#include "foundation/panels/PanelRegistry.h"

bool PanelOverrides::Has(std::string_view method) const {
    if (method == kOnEnable) return onEnable;
    if (method == kOnPostEnable) return onPostEnable;
    if (method == kOnDisable) return onDisable;
    if (method == kOnInit) return onInit;
    if (method == kOnPause) return onPause;
    if (method == kOnResume) return onResume;
    if (method == kUpdate) return update;
    return false;
}

std::map<std::string, PanelRegistry::PanelClass, std::less<>>& PanelRegistry::Panels() {
    // A local static is built on first use. The registration macros run during static
    // initialisation, whose order between source files is not fixed, so a namespace-scope map
    // could be used before it was constructed.
    static std::map<std::string, PanelClass, std::less<>> panels;
    return panels;
}

std::map<std::type_index, PanelOverrides>& PanelRegistry::OverridesByType() {
    static std::map<std::type_index, PanelOverrides> overrides;
    return overrides;
}

std::map<std::type_index, std::map<std::string, PanelHandler, std::less<>>>& PanelRegistry::Handlers() {
    static std::map<std::type_index, std::map<std::string, PanelHandler, std::less<>>> handlers;
    return handlers;
}

std::unique_ptr<IPanel> PanelRegistry::CreatePanel(std::string_view className, PanelOverrides& overrides) {
    auto& panels = Panels();
    auto it = panels.find(className);
    if (it == panels.end()) return nullptr;
    // Written only on a hit; on a miss the caller's flags stay as they were.
    overrides = it->second.overrides;
    return it->second.create();
}

std::optional<PanelOverrides> PanelRegistry::OverridesOfType(std::type_index type) {
    auto& overrides = OverridesByType();
    auto it = overrides.find(type);
    if (it == overrides.end()) return std::nullopt;
    return it->second;
}

std::optional<PanelHandler> PanelRegistry::FindHandler(std::type_index type, std::string_view name) {
    auto& handlers = Handlers();
    // The match is on the exact type, so a handler published for a base class is not found through
    // a derived one. Using find rather than the index operator keeps a miss from adding an empty
    // entry.
    auto byType = handlers.find(type);
    if (byType == handlers.end()) return std::nullopt;
    auto it = byType->second.find(name);
    if (it == byType->second.end()) return std::nullopt;
    return it->second;
}

/*
 * Resolves a class name in two steps, where a name known to both gives the program's own type.
 */
#include "foundation/util/TypeFinder.h"

#include "engine/Reflect.h"

std::map<std::string, std::type_index, std::less<>>& TypeFinder::Registry() {
    static std::map<std::string, std::type_index, std::less<>> registry;
    return registry;
}

std::optional<std::type_index> TypeFinder::SearchType(std::string_view className) {
    auto& registry = Registry();
    // The map's transparent std::less<> lets find compare the string_view without building a
    // std::string.
    if (auto it = registry.find(className); it != registry.end()) return it->second;
    if (const engine::ComponentType* component = engine::ComponentRegistry::Find(className)) return component->type;
    return std::nullopt;
}

#pragma once
// Types by class name: the program's own registry of named types first, then the engine's
// registered component types.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

class TypeFinder {
public:
    template <class T>
    static void Register(std::string_view className) {
        Registry().insert_or_assign(std::string(className), std::type_index(typeid(T)));
    }
    // The type named className, or nothing.
    static std::optional<std::type_index> SearchType(std::string_view className);

private:
    static std::map<std::string, std::type_index, std::less<>>& Registry();
};

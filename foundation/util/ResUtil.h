#pragma once
// Shipped resources by path through a cache, random numbers with both bounds included, and the
// shared store of named values (for example the world position the coin flights aim at).
// Paths resolve inside the asset root only: anything else is refused with a warning and reads as
// missing. The cache is keyed by path and kept for the run: a path missing once stays missing, and
// asking for a cached path as another type is an error that gives null.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "foundation/data/VarStore.h"

class ResUtil {
public:
    // Marks "no position recorded".
    static constexpr engine::Vector3 UnsetPos{-99999.f, -99999.f, -99999.f};
    static constexpr float kFloatEpsilon = 0.000001f;
    static constexpr std::string_view kWrongType = "ResUtil: resource loaded before as another type: ";

    template <class T>
    static std::shared_ptr<T> LoadRes(std::string_view name) {
        auto& cache = Cache();
        auto it = cache.find(std::string(name));
        if (it == cache.end()) {
            it = cache.emplace(std::string(name), Entry{typeid(T), engine::Resources::Load<T>(name)}).first;
        }
        if (!it->second.asset) return nullptr;
        if (it->second.type != std::type_index(typeid(T))) {
            engine::Log::Error(std::string(kWrongType) + std::string(name));
            return nullptr;
        }
        return std::static_pointer_cast<T>(it->second.asset);
    }
    static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view name) { return LoadRes<engine::Sprite>(name); }

    // Uniform integer between the bounds, both included, in either order.
    static int Random(int min, int max);
    // Uniform float between the bounds in either order; bounds closer than kFloatEpsilon give max.
    static float Random(float min, float max);

    template <class T>
    static void SetVar(std::string_view key, T val) {
        Vars().SetVar(key, std::move(val));
    }
    template <class T>
    static T GetVar(std::string_view key) {
        return Vars().GetVar<T>(key);
    }
    template <class T>
    static T GetVar(std::string_view key, T defVal) {
        return Vars().GetVar<T>(key, std::move(defVal));
    }
    static VarStore& Vars();

    // Tests: forgets the cache and the shared values (also done by the engine's reset).
    static void Reset();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };
    static std::unordered_map<std::string, Entry>& Cache();
};

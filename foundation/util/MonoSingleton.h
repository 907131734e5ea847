#pragma once
// A behaviour reached through a static Instance: the first live one in the scene, or, when there
// is none, a new object made for it and kept across scene loads. Once the application quits,
// Instance answers null. Destroying the instance (a scene change) only forgets it; the next
// Instance call finds or makes another.
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "foundation/util/GameLog.h"

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static constexpr std::string_view kQuittingBefore = "MonoSingleton: application quitting; no instance of";
    static constexpr std::string_view kQuittingAfter = "is given";
    static constexpr std::string_view kCreatingBefore = "MonoSingleton: no ";
    static constexpr std::string_view kCreatingAfter = " in the scene; a new object is made for it";
    static constexpr std::string_view kObjectSuffix = " (Singleton)";

    static T* Instance() {
        EnsureResetHook();
        if (quitting_) {
            GameLog::LogWarning(kQuittingBefore, SingletonName(), kQuittingAfter);
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!instance_) {
            if (T* found = engine::GameObject::FindObjectOfType<T>()) {
                instance_ = found;
            } else {
                engine::Log::Error(std::string(kCreatingBefore) + SingletonName() + std::string(kCreatingAfter));
                engine::GameObject* go = engine::GameObject::Create(SingletonName() + std::string(kObjectSuffix));
                T* added = go->AddComponent<T>();
                if (!instance_) instance_ = added;
                engine::DontDestroyOnLoad(go);
            }
        }
        return instance_.Get();
    }

    // Derived classes that wake call this first.
    void Awake() override {
        EnsureResetHook();
        if (!instance_) instance_ = GetComponent<T>();
    }
    void OnApplicationQuit() override {
        EnsureResetHook();
        quitting_ = true;
    }

private:
    static std::string SingletonName() {
        if constexpr (requires { T::kEngineTypeName; }) {
            return T::kEngineTypeName;
        } else {
            return typeid(T).name();
        }
    }
    static void EnsureResetHook() {
        static const bool registered = [] {
            // Tests: the engine's reset starts a new run.
            engine::Engine::AddResetHook([] {
                quitting_ = false;
                instance_ = nullptr;
            });
            return true;
        }();
        (void)registered;
    }

    static inline bool quitting_ = false;
    static inline std::recursive_mutex mutex_;
    // Reads as null once the instance is destroyed.
    static inline engine::Ref<T> instance_;
};

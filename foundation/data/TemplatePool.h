#pragma once
// Pools of copies of scene template objects (coin bursts, flying items, list rows), keyed by the
// template. Spawn hands out the oldest returned copy or makes a new one; Despawn deactivates a copy
// and queues it again; Preload fills a pool ahead of time. Copies destroyed meanwhile (a scene
// change) are skipped. Pools have no upper size.
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class TemplatePool {
public:
    // Initial queue size of a pool made by Spawn (a capacity only).
    static constexpr int DefaultQty = 3;
    static constexpr std::string_view kHolderName = "TemplatePool";
    // Copies are named after their template with a serial number from 1.
    static constexpr std::string_view kCopyNameFormat = "{0}_{1}";
    static constexpr std::string_view kNotPooled = "TemplatePool: object not from a pool, destroyed: ";
    static constexpr std::string_view kReturnedTwice = "TemplatePool: copy already returned, ignored: ";
    static constexpr std::string_view kNoTemplate = "TemplatePool: spawn without a template";

    // An active copy at the pose. With a pool parent, new copies go under it and the pose is local.
    // Null (with a warning) without a template.
    static engine::GameObject* Spawn(engine::GameObject* tmpl, engine::Vector3 position, engine::Quaternion rotation);
    static engine::GameObject* Spawn(engine::GameObject* tmpl);
    // At the origin, then moved under newParent keeping its local pose.
    static engine::GameObject* Spawn(engine::GameObject* tmpl, engine::Transform* newParent);
    // The T component of a copy of the component's object.
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* Spawn(T* tmpl, engine::Vector3 position = {}, engine::Quaternion rotation = {}) {
        engine::GameObject* copy = Spawn(tmpl ? tmpl->gameObject() : nullptr, position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // Back to its pool, or destroyed when no pool made it. A copy already queued is left alone.
    static void Despawn(engine::GameObject* obj);
    // qty copies, all returned to the pool; without newParent they live under the holder object.
    static std::vector<engine::GameObject*> Preload(engine::GameObject* tmpl, int qty,
                                                    engine::Transform* newParent = nullptr);
    static int GetStackCount(engine::GameObject* tmpl);
    // Destroys every copy of every pool and forgets the pools; the holder object stays.
    static void ClearPool();

private:
    struct PoolStack {
        int nextId = 1;
        std::deque<engine::Ref<engine::GameObject>> inactive;
        std::vector<engine::Ref<engine::GameObject>> active;
        std::set<std::int64_t> ownedIds;
        engine::Ref<engine::GameObject> tmpl;
        engine::Ref<engine::Transform> parent;
        int StackCount() const { return static_cast<int>(inactive.size()); }
    };
    static PoolStack* EnsurePool(engine::GameObject* tmpl, int qty, engine::Transform* parent);
    static std::map<std::int64_t, PoolStack>& Pools();

    static inline engine::Ref<engine::GameObject> poolRoot_;
};

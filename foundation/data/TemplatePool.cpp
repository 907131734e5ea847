#include "foundation/data/TemplatePool.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/text/NumberFormatter.h"

std::map<std::int64_t, TemplatePool::PoolStack>& TemplatePool::Pools() {
    static std::map<std::int64_t, PoolStack> pools;
    static const bool registered = [] {
        engine::Engine::AddResetHook([] {
            pools.clear();
            poolRoot_ = nullptr;
        });
        return true;
    }();
    (void)registered;
    return pools;
}

TemplatePool::PoolStack* TemplatePool::EnsurePool(engine::GameObject* tmpl, int /*qty*/, engine::Transform* parent) {
    if (!tmpl) return nullptr;
    auto& pools = Pools();
    auto [it, added] = pools.try_emplace(tmpl->GetInstanceID());
    if (added) {
        it->second.tmpl = tmpl;
        it->second.parent = parent;  // a pool keeps its first parent
    }
    return &it->second;
}

engine::GameObject* TemplatePool::Spawn(engine::GameObject* tmpl, engine::Vector3 position,
                                        engine::Quaternion rotation) {
    PoolStack* pool = EnsurePool(tmpl, DefaultQty, nullptr);
    if (!pool) {
        engine::Log::Warning(kNoTemplate);
        return nullptr;
    }
    while (!pool->inactive.empty()) {
        engine::GameObject* copy = pool->inactive.front().Get();
        pool->inactive.pop_front();
        if (!copy) continue;  // destroyed while queued
        pool->active.emplace_back(copy);
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
        copy->SetActive(true);
        return copy;
    }
    engine::GameObject* copy = engine::Instantiate(tmpl, nullptr);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    if (engine::Transform* parent = pool->parent.Get()) copy->transform()->SetParent(parent, false);
    copy->SetName(NumberFormatter::Composite(kCopyNameFormat, tmpl->name(), pool->nextId));
    ++pool->nextId;
    pool->ownedIds.insert(copy->GetInstanceID());
    pool->active.emplace_back(copy);
    copy->SetActive(true);
    return copy;
}

engine::GameObject* TemplatePool::Spawn(engine::GameObject* tmpl) {
    return Spawn(tmpl, engine::Vector3::zero(), engine::Quaternion::identity());
}

engine::GameObject* TemplatePool::Spawn(engine::GameObject* tmpl, engine::Transform* newParent) {
    engine::GameObject* copy = Spawn(tmpl);
    if (copy) copy->transform()->SetParent(newParent, false);
    return copy;
}

void TemplatePool::Despawn(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) return;
    const std::int64_t id = obj->GetInstanceID();
    for (auto& [key, pool] : Pools()) {
        if (!pool.ownedIds.contains(id)) continue;
        auto it = std::find_if(pool.active.begin(), pool.active.end(),
                               [obj](const engine::Ref<engine::GameObject>& r) { return r.Get() == obj; });
        if (it == pool.active.end()) {
            // Queuing it again would hand the same copy out twice.
            engine::Log::Warning(std::string(kReturnedTwice) + obj->name());
            return;
        }
        obj->SetActive(false);
        pool.active.erase(it);
        pool.inactive.emplace_back(obj);
        return;
    }
    engine::Log::Info(std::string(kNotPooled) + obj->name());
    engine::Destroy(obj);
}

std::vector<engine::GameObject*> TemplatePool::Preload(engine::GameObject* tmpl, int qty,
                                                       engine::Transform* newParent) {
    engine::Transform* parent = newParent;
    if (!parent) {
        if (!poolRoot_) poolRoot_ = engine::GameObject::Create(std::string(kHolderName));
        parent = poolRoot_->transform();
    }
    EnsurePool(tmpl, qty, parent);
    std::vector<engine::GameObject*> copies;
    if (!tmpl || qty <= 0) return copies;
    copies.reserve(static_cast<std::size_t>(qty));
    for (int i = 0; i < qty; ++i) copies.push_back(Spawn(tmpl));
    for (engine::GameObject* copy : copies) Despawn(copy);
    return copies;
}

int TemplatePool::GetStackCount(engine::GameObject* tmpl) {
    if (!tmpl) return 0;
    auto& pools = Pools();
    auto it = pools.find(tmpl->GetInstanceID());
    return it == pools.end() ? 0 : it->second.StackCount();
}

void TemplatePool::ClearPool() {
    for (auto& [key, pool] : Pools()) {
        for (auto& copy : pool.inactive) {
            if (copy) engine::Destroy(copy.Get());
        }
        for (auto& copy : pool.active) {
            if (copy) engine::Destroy(copy.Get());
        }
    }
    Pools().clear();
}

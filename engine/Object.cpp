/*
 * Gives each engine object a slot in a shared table on construction and takes it back in the
 * destructor. Handles compare their stored generation with the slot's, so marking an object
 * destroyed cuts them off while the object still occupies the slot.
 */
#include "engine/Object.h"

#include "engine/Transform.h"

namespace engine {
namespace {
std::int64_t nextInstanceId = 1;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeList() {
    static std::vector<std::uint32_t> freeList;
    return freeList;
}

std::uint32_t ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    if (!freeList.empty()) {
        std::uint32_t index = freeList.back();
        freeList.pop_back();
        // The generation stays as Release left it: a slot first used at 1, then marked destroyed
        // and released, stands at 3, so handles made with 1 never match the new object.
        slots[index].object = object;
        return index;
    }
    slots.push_back(Slot{object, 1});
    return static_cast<std::uint32_t>(slots.size() - 1);
}

void ObjectRegistry::Invalidate(std::uint32_t index) {
    auto& slot = Slots()[index];
    ++slot.generation;
}

void ObjectRegistry::Release(std::uint32_t index) {
    auto& slot = Slots()[index];
    ++slot.generation;
    slot.object = nullptr;
    FreeList().push_back(index);
}

// An object marked destroyed still counts until its destructor releases the slot.
std::size_t ObjectRegistry::LiveCount() {
    std::size_t n = 0;
    for (const auto& slot : Slots()) n += slot.object != nullptr ? 1 : 0;
    return n;
}

Object::Object() : instanceId_(nextInstanceId++) {
    handleIndex_ = ObjectRegistry::Register(this);
    handleGeneration_ = ObjectRegistry::Generation(handleIndex_);
}

Object::~Object() { ObjectRegistry::Release(handleIndex_); }

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ObjectRegistry::Invalidate(handleIndex_);
    Transform::NoteStructureChanged();
}

}  // namespace engine

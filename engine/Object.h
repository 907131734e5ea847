#pragma once
// Base of every engine object, and generation-checked handles that read as absent once their
// target is destroyed (memory itself is freed at the end of the frame).
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Slot table behind Ref<T>: a handle is (index, generation); destroying an object bumps the
// generation, so every handle to it reads as absent at once.
class ObjectRegistry {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::uint32_t Register(Object* object);
    static void Invalidate(std::uint32_t index);  // handles read absent from now on
    static void Release(std::uint32_t index);     // slot may be reused
    static bool IsLive(std::uint32_t index, std::uint32_t generation) {
        auto& slots = Slots();
        return index < slots.size() && slots[index].generation == generation && slots[index].object != nullptr;
    }
    // True while this exact object still holds the slot (marking destroyed does not free it).
    static bool Holds(std::uint32_t index, const Object* object) {
        auto& slots = Slots();
        return index < slots.size() && slots[index].object == object;
    }
    static std::uint32_t Generation(std::uint32_t index) { return Slots()[index].generation; }
    static std::size_t LiveCount();

private:
    // Every handle read goes through the table: kept inline, constant-initialised (so it outlives
    // every object destroyed at exit).
    static std::vector<Slot>& Slots() { return slots_; }
    static std::vector<std::uint32_t>& FreeList();
    constinit static inline std::vector<Slot> slots_{};
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& GetName() const = 0;
    // Unique while the object lives; never reused within a run.
    std::int64_t GetInstanceID() const { return instanceId_; }
    // True from the moment Destroy was asked for.
    bool IsDestroyed() const { return destroyed_; }

    std::uint32_t HandleIndex() const { return handleIndex_; }
    std::uint32_t HandleGeneration() const { return handleGeneration_; }

protected:
    friend class Engine;
    friend class GameObject;
    void MarkDestroyed();

private:
    std::int64_t instanceId_;
    std::uint32_t handleIndex_;
    std::uint32_t handleGeneration_;
    bool destroyed_ = false;
};

// Weak handle to an engine object (or an interface it implements). Reads as null once the target
// is destroyed. Cheap to copy; never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT
    Ref(T* target) { Reset(target); }  // NOLINT: handles are made implicitly from pointers
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        Reset(static_cast<T*>(other.Get()));
    }

    T* Get() const { return ptr_ && ObjectRegistry::IsLive(index_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return ptr_ != nullptr; }  // set once, even if destroyed since
    void Reset(T* target = nullptr) {
        ptr_ = target;
        if (target) {
            const Object* object = AsObject(target);
            index_ = object->HandleIndex();
            generation_ = object->HandleGeneration();
        } else {
            index_ = 0;
            generation_ = 0;
        }
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static const Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(target);
        } else {
            return dynamic_cast<const Object*>(target);  // interfaces implemented by objects
        }
    }
    T* ptr_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// True when the pointer is set and its object has not been destroyed.
inline bool IsAlive(const Object* object) { return object && !object->IsDestroyed(); }

}  // namespace engine

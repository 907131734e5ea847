#pragma once
// Free lists of fixed-size blocks for objects made and dropped often (routine states, tweens):
// a dropped block goes back to its list and serves the next object of that size, so a steady game
// stops asking the heap. Main thread only. Blocks are never returned to the heap. Under
// AddressSanitizer every block comes from the heap, so use after free is still caught.
#include <cstddef>
#include <new>

namespace engine {

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_OFF 1
#endif
#endif

template <std::size_t Size>
class BlockList {
public:
    static constexpr std::size_t kBlocksPerChunk = 64;

    static void* Take() {
#ifdef ENGINE_POOL_OFF
        return ::operator new(Size);
#else
        if (!head_) Refill();
        Node* n = head_;
        head_ = n->next;
        return n;
#endif
    }
    static void Give(void* p) noexcept {
#ifdef ENGINE_POOL_OFF
        ::operator delete(p);
#else
        Node* n = static_cast<Node*>(p);
        n->next = head_;
        head_ = n;
#endif
    }

private:
    struct Node {
        Node* next;
    };
    static constexpr std::size_t kBlock = Size < sizeof(Node) ? sizeof(Node) : Size;

    // One heap call per chunk of blocks.
    static void Refill() {
        auto* chunk = static_cast<unsigned char*>(::operator new(kBlock* kBlocksPerChunk));
        for (std::size_t i = kBlocksPerChunk; i-- > 0;) Give(chunk + i * kBlock);
    }
    static inline Node* head_ = nullptr;
};

// Rounds sizes up so that objects of near sizes share a list.
constexpr std::size_t PoolSize(std::size_t size) { return (size + 15) / 16 * 16; }

}  // namespace detail

// Allocator for std::allocate_shared: the object and its count share one pooled block.
template <class T>
struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "pooled objects have ordinary alignment");

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: allocators convert implicitly

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(detail::BlockList<detail::PoolSize(sizeof(T))>::Take());
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        detail::BlockList<detail::PoolSize(sizeof(T))>::Give(p);
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine

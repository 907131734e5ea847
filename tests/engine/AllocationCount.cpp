#include "AllocationCount.h"

#include <cstdlib>
#include <new>

#if defined(SLOT_COUNTS_ALLOCATIONS)
namespace {
std::size_t gAllocations = 0;
}

// The one replacement of the global allocation functions in this program.
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

std::size_t enginetest::Allocations() { return gAllocations; }
#else
std::size_t enginetest::Allocations() { return 0; }
#endif

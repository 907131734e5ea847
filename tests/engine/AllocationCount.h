#pragma once
// Heap allocations made by this test program so far, so that a test can prove a steady path asks
// the heap for nothing. Not counted under AddressSanitizer, which brings its own operator new:
// such tests are built only where SLOT_COUNTS_ALLOCATIONS is defined.
#include <cstddef>

#if !defined(__SANITIZE_ADDRESS__)
#define SLOT_COUNTS_ALLOCATIONS 1
#endif

namespace enginetest {
std::size_t Allocations();
}  // namespace enginetest

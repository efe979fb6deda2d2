/*
 * Replaces the global operator new and delete with malloc and free, tallying calls and requested
 * bytes on threads where an AllocationCount is alive.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
// One set of counters per thread, so counters must not be nested: an inner one restarts the
// totals.
thread_local bool counting = false;
thread_local std::size_t allocations = 0;
thread_local std::size_t allocatedBytes = 0;

void* Allocate(std::size_t n) {
    if (counting) {
        ++allocations;
        allocatedBytes += n;
    }
    // malloc(0) may return null, which would be mistaken for exhausted memory.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

AllocationCount::AllocationCount() {
    allocations = 0;
    allocatedBytes = 0;
    counting = true;
}
AllocationCount::~AllocationCount() { counting = false; }
std::size_t AllocationCount::count() const { return allocations; }
std::size_t AllocationCount::bytes() const { return allocatedBytes; }

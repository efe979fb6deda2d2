#pragma once
// Counts heap allocations of a benchmark executable by replacing the global operator new.
// Include it from exactly one source file of each benchmark.
#include <atomic>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline std::atomic<long> gAllocations{0};

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// Allocations per run since `before`.
inline double AllocationsPer(long before, long runs) {
    return double(gAllocations.load() - before) / double(runs ? runs : 1);
}

#pragma once
#include <cstddef>

// Counts the heap allocations made through operator new on this thread while alive (the test
// binary replaces the global operator new for it).
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    std::size_t count() const;
    std::size_t bytes() const;
};

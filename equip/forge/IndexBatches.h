#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Splits piece indexes into requests of at most `cap` each, in order; none for an empty list.
// Quick smelting and the set lock send 100 a request; the smelting list sends 101.
struct IndexBatches {
    static constexpr size_t kCap = 100;
    static std::vector<std::vector<int32_t>> Split(const std::vector<int32_t>& indexes, size_t cap = kCap);
};

/*
 * Cuts a list into consecutive slices; 250 indexes with a cap of 100 give 100, 100 and 50.
 */
#include "equip/forge/IndexBatches.h"

std::vector<std::vector<int32_t>> IndexBatches::Split(const std::vector<int32_t>& indexes, size_t cap) {
    std::vector<std::vector<int32_t>> out;
    // A step of zero would never end the loop.
    if (cap == 0) cap = kCap;
    for (size_t i = 0; i < indexes.size(); i += cap) {
        const size_t end = i + cap < indexes.size() ? i + cap : indexes.size();
        out.emplace_back(indexes.begin() + static_cast<std::ptrdiff_t>(i), indexes.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return out;
}

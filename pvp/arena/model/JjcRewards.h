#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reward strings of the arena: "type|id|count" entries joined by "#".
namespace JjcRewards {
struct Entry {
    int32_t type = 0;
    int32_t key = 0; // -type for a currency, else the item id
    int64_t count = 0; // a sum of 32-bit counts, so that two large ones cannot wrap
};
// The entries of a battle or season reward, one per kind in order of first appearance, with
// their counts added. Entries of fewer than three parts, or whose parts are not numbers, are
// left out; type 14 is never shown.
std::vector<Entry> Merge(const std::string& drops);
// Each entry with its count doubled, every entry ending in "#" (the double-reward window).
std::string Doubled(const std::string& drops);
} // namespace JjcRewards

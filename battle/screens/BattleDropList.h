#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A battle's drop text ("type|id|num" joined by "#") as the result screens list it: currency-like
// types merge into one entry per type (key -type), the rest by id, in order of first appearance.
class BattleDropList {
public:
    struct Entry {
        int32_t type = 0;
        int32_t key = 0;
        int64_t num = 0;
        std::string ToString() const;
    };
    // The campaign's eight first rewards, in showcase picture order "1" to "8".
    static const std::array<std::string_view, 8> kRewardFuBenDrop;

    // The common result screen: experience totals into `exp` and is listed only when the text has
    // at most two entries. `simple`: the short result's rules (type 50 merges, 39 and 40 do not;
    // experience is always listed and not totalled).
    static BattleDropList Parse(std::string_view drop, bool simple);

    std::vector<Entry> entries;
    int64_t exp = 0;
    // The first entry that is one of the first rewards, and its place among them (-1: none).
    std::string showcase;
    int showcaseIndex = -1;
};

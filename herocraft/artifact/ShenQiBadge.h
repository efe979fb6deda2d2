#pragma once
#include <cstdint>

// The state badge of an artifact on the list's cards and hero cells.
enum class ShenQiBadge { None, YiJiHuo, RenWuZhong, WeiJiHuo, KeJiHuo };

class ShenQiBadges {
public:
    // The card's badge: a task whose rows are all done shows "ready" when the shards reach the
    // activation cost. A hero owned neither in the list nor as an assist shows none.
    static ShenQiBadge Card(int32_t templateId);
    // The cell's badge (no "ready"); `grey` when the hero is owned neither way.
    static ShenQiBadge Cell(int32_t templateId, bool& grey);
    // Where a tap on the artifact of `templateId` leads: 321 or 1039 for the main role, 1029
    // for an artifact the model holds, else 253; the opened screen is filled.
    static void Route(int32_t templateId);
};

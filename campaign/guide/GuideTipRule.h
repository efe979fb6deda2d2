#pragma once
#include <cstdint>
#include <vector>

class GuideTipPanel;

// Which button tips a role may see: tips 1 to 61 and 70 to 72 at any progress, the others only
// for a young role (idle level up to 199, no rebirth); never a tip already seen, and only once
// the idle campaign is past the tip's level.
struct GuideTipRule {
    static bool Eligible(int32_t id, int32_t level, int guajiLevel, int zhuanshen, const std::vector<int32_t>& openBtns);
    // The rule for a placed tip, reading the role's progress and seen tips.
    static bool Check(const GuideTipPanel& tip);
};

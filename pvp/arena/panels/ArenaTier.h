#pragma once
#include <cstdint>

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
struct StaticJjcVo;

// The arena tiers of the tier table.
namespace ArenaTier {
// The tier holding the points (the last tier when none does); none without a table.
const StaticJjcVo* Of(int32_t jifen);
// The tier's emblem and name; an empty emblem for a tier without one.
void Draw(const StaticJjcVo* tier, plat::UITexture* emblem, plat::UILabel* name);
// The player's own points.
int32_t OwnJiFen();
} // namespace ArenaTier

/*
 * Looks up skill prices, applies the discount and sums what the gold can buy.
 */
#include "hero/skill/SkillCostTool.h"

#include <cmath>

#include "core/DataPool.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroTables.h"

std::optional<int64_t> SkillCostTool::NextPrice(int32_t costId, int32_t level) {
    const int32_t next = level < 0 ? 1 : level + 1;
    if (const int32_t* price = HeroTables::SkillPrice(costId, next)) return *price;
    return std::nullopt;
}

int64_t SkillCostTool::Discounted(int64_t price) {
    const float factor = 1.0f - float(HeroAttrHooks::UpSkillGoldPricePercent()) / 100.0f;
    return static_cast<int64_t>(std::trunc(static_cast<float>(price) * factor));
}

// Prices 100, 200 and 300 from level 3 to hero level 6 with 350 gold: the third would make 600, so
// the total is 300, and a 25 percent discount returns 225. A missing price also ends the sum.
int64_t SkillCostTool::MaxPrice(int32_t costId, int32_t level, int32_t heroLevel, int64_t gold) {
    int64_t total = 0;
    for (int32_t i = level; i < heroLevel; ++i) {
        const std::optional<int64_t> price = NextPrice(costId, i);
        if (!price || total + *price > gold) break;
        total += *price;
    }
    return Discounted(total);
}

int64_t SkillCostTool::Gold() { return DataPool::instance ? DataPool::instance->roleVo.gold : 0; }

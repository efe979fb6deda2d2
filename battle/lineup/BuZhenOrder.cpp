/*
 * Compares heroes for the line-up lists and cuts a sorted list into rows of four. The three
 * comparisons are three-way and go from the strongest criterion to the weakest, returning at the
 * first difference.
 */
#include "battle/lineup/BuZhenOrder.h"

#include <algorithm>

#include "hero/model/HeroVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

namespace {

// Compares instead of subtracting, so large values cannot overflow the result.
int Cmp(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A hero without a table row gets colour 0.
int Color(const HeroVo& h) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(h.templateId) : nullptr;
    return row ? row->color : 0;
}

} // namespace

// Swapped arguments to Cmp give descending order: colours 6 and 4 yield Cmp(4, 6) = -1, so colour
// 6 comes first.
int BuZhenOrder::SortBuZhen(const HeroVo& a, const HeroVo& b, const std::unordered_set<int32_t>& awakened) {
    const bool sa = a.templateId == kSpecialHero, sb = b.templateId == kSpecialHero;
    if (sa != sb) return sa ? 1 : -1;
    if (int c = Cmp(Color(b), Color(a))) return c;
    const bool ja = awakened.count(a.templateId) != 0, jb = awakened.count(b.templateId) != 0;
    if (ja != jb) return ja ? -1 : 1;
    if (int c = Cmp(b.pinjie, a.pinjie)) return c;
    if (int c = Cmp(b.star, a.star)) return c;
    if (int c = Cmp(b.level, a.level)) return c;
    return Cmp(b.templateId, a.templateId);
}

int BuZhenOrder::SortHero(const HeroVo& a, const HeroVo& b) {
    const bool sa = a.templateId == kSpecialHero, sb = b.templateId == kSpecialHero;
    if (sa != sb) return sa ? 1 : -1;
    if (int c = Cmp(Color(b), Color(a))) return c;
    if (int c = Cmp(b.star, a.star)) return c;
    return Cmp(b.templateId, a.templateId);
}

// Weakest first and the special hero in front, yet equal heroes still go by descending template
// id, so this is not SortHero reversed.
int BuZhenOrder::SortHero2(const HeroVo& a, const HeroVo& b) {
    const bool sa = a.templateId == kSpecialHero, sb = b.templateId == kSpecialHero;
    if (sa != sb) return sa ? -1 : 1;
    if (int c = Cmp(Color(a), Color(b))) return c;
    if (int c = Cmp(a.star, b.star)) return c;
    return Cmp(b.templateId, a.templateId);
}

std::vector<std::vector<std::shared_ptr<HeroVo>>> BuZhenOrder::Rows(const std::vector<std::shared_ptr<HeroVo>>& heroes) {
    const size_t n = heroes.size();
    // 12 heroes give 3 + 2 = 5 rows, 13 give 4 + 2 = 6; unused places stay null.
    const size_t count = std::max<size_t>(5, (n + 3) / 4 + 2);
    std::vector<std::vector<std::shared_ptr<HeroVo>>> out(count, std::vector<std::shared_ptr<HeroVo>>(4));
    for (size_t k = 0; k < n; ++k) out[k / 4][k % 4] = heroes[k];
    return out;
}

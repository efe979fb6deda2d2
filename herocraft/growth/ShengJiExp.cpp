/*
 * Works out level-up experience from the static tables and its arguments, keeping no state between
 * calls. HeroGain yields amounts in the same experience that LevelCount spends, while NeedTo gives
 * a shortfall of the kind FillItems takes as its limit. A missing table or row adds nothing to a
 * sum.
 */
#include "herocraft/growth/ShengJiExp.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "hub/bag/PackageVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticExpPool.h"
#include "startup/config/StaticItemPool.h"

namespace {

const StaticExpVo* ExpRow(int level) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticExpPool ? t->staticExpPool->GetStaticDataVo(level) : nullptr;
}

int32_t ItemValue(int32_t recordId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticItemVo* r = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(recordId) : nullptr;
    return r ? r->itemValue : 0;
}

} // namespace

// Example: if levels 10, 11 and 12 need 100, 150 and 200, a total of 300 from level 10 buys 2
// levels, and the remaining 50 is not reported.
int ShengJiExp::LevelCount(int64_t total, int level) {
    int levels = 0;
    while (level + levels < kMaxLevel) {
        const StaticExpVo* row = ExpRow(level + levels);
        if (!row || row->heroExp <= 0 || total < row->heroExp) break;
        total -= row->heroExp;
        ++levels;
    }
    return levels;
}

int64_t ShengJiExp::HeroGain(const HeroVo& m, int level) {
    int64_t base = 0;
    if (const StaticExpVo* r = ExpRow(level)) {
        if (GrowthHeroes::IsExpHero(m)) {
            base = r->expMid;
        } else {
            const int32_t byColor[] = {r->exp1, r->exp2, r->exp3, r->exp4, r->exp5, r->exp6, r->exp7};
            const int c = GrowthHeroes::Color(m);
            // A colour outside 1 to 7 gives no base value, which also keeps the array index in
            // range.
            if (c >= 1 && c <= 7) base = byColor[c - 1];
        }
    }
    int64_t past = 0;
    // Rounded down per level, not on the sum: two passed levels needing 101 each give 60 + 60 =
    // 120, not 121.
    for (int k = 1; k < std::min(m.level, kMaxLevel + 1); ++k)
        if (const StaticExpVo* r = ExpRow(k)) past += int64_t(std::floor(float(r->heroExp) * 0.6f));
    return base + past + m.exp;
}

int64_t ShengJiExp::NeedTo(const HeroVo& hero, int targetLevel) {
    int64_t need = 0;
    for (int l = hero.level; l < std::min(targetLevel, kMaxLevel + 1); ++l)
        if (const StaticExpVo* r = ExpRow(l)) need += r->heroExp;
    return need - hero.exp;
}

std::vector<ShengJiExp::Unit> ShengJiExp::FillItems(int64_t need, const std::vector<const PackageVo*>& entries,
                                                    const std::vector<int32_t>& available) {
    // Positions are sorted instead of the entries, so that available[i] still belongs to
    // entries[i].
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries[a]->recordId < entries[b]->recordId; });
    std::vector<Unit> out;
    for (size_t i : order) {
        const PackageVo& e = *entries[i];
        const int64_t value = ItemValue(e.recordId);
        const int32_t have = i < available.size() ? available[i] : 0;
        for (int32_t u = 0; u < have; ++u) {
            need -= value;
            // Tested before the unit is counted, so an exact fit is still taken. With a need of
            // 250 and units worth 100, two are taken and the third ends the whole fill, later item
            // kinds included.
            if (need < 0) return out;
            // Entries sharing an item id merge into one line, which keeps the bag index of the
            // first.
            auto it = std::find_if(out.begin(), out.end(), [&](const Unit& x) { return x.recordId == e.recordId; });
            if (it != out.end()) ++it->num;
            else out.push_back({e.index, e.recordId, 1});
        }
    }
    return out;
}

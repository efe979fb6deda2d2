// The skill screen's gold figures for a hero at level 200 with five skills (next price and the
// upgrade-to-limit total, looked up level by level in a cost table of 5 groups x 200 levels),
// against the same figures from the cost rows copied once into an array; and the equipment
// tab's bag list taking 20 new pieces into 500, against re-sorting the whole list. Same run.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "core/EventCenter.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/skill/SkillCostTool.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticSkillCostPool.h"
#include "ui/text/EquipVo.h"

namespace {
// Main fills small tables in code, times two pairs of closures through Time, and prints the
// average microseconds and the ratio of each pair. Within a pair both closures work from the same
// input, so the ratio compares methods and not data. Results are added to sink so that the work
// has a visible effect. The figures are only printed: no ratio changes the exit code.
double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }
template <class F>
double Time(int reps, F&& f) {
    // The clock is read once around the whole loop, so its own cost is spread over reps, which
    // must be above zero because it is the divisor.
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) f();
    return Seconds(std::chrono::steady_clock::now() - t0) / reps;
}
// Reads and writes of a volatile must be kept by the compiler, so the sums feeding it cannot be
// dropped as unused.
volatile int64_t sink = 0;
} // namespace

int main() {
    plat::Log::SetSink([](bool, std::string_view) {});
    EventCenter bus;
    StaticDataPool tables([](const std::string&) { return std::nullopt; });
    tables.staticSkillCostPool = std::make_unique<StaticSkillCostPool>();
    for (int g = 1; g <= 5; ++g)
        for (int L = 1; L <= 200; ++L) {
            // Group 2 at level 41 costs 100 * 41 + 2 = 4102. Rows end at level 200, so level 201
            // has no price.
            StaticSkillCostVo& r = tables.staticSkillCostPool->datapool.emplace_back();
            r.id = g, r.level = L, r.price = 100 * L + g;
        }
    const int heroLevel = 200;
    // Level 1 leaves 199 steps to sum and level 199 leaves one. All are below 200, so a next price
    // exists for each skill.
    const int levels[5] = {1, 40, 90, 150, 199};
    // Group 1 from level 1 to 200 costs 2,010,099, far below this, so gold never cuts a total
    // short.
    const int64_t gold = 1000000000;

    const double perLevel = Time(200, [&] {
        for (int s = 0; s < 5; ++s) {
            auto next = SkillCostTool::NextPrice(s + 1, levels[s]);
            sink = sink + (next ? SkillCostTool::Discounted(*next) : 0) + SkillCostTool::MaxPrice(s + 1, levels[s], heroLevel, gold);
        }
    });
    const double once = Time(200, [&] {
        for (int s = 0; s < 5; ++s) {
            // Slots 0 to 201, with -1 for a level without a row; the level test below keeps the
            // index inside them.
            std::vector<int64_t> price(heroLevel + 2, -1);
            for (const auto& r : tables.staticSkillCostPool->datapool)
                if (r.id == s + 1 && r.level <= heroLevel + 1) price[size_t(r.level)] = r.price;
            int64_t total = 0;
            // Sums the prices of the levels above the current one, stopping at the hero's level, a
            // missing row or the gold limit. For the fifth skill that is level 200 alone, 20005.
            for (int i = levels[s]; i < heroLevel && price[size_t(i + 1)] >= 0 && total + price[size_t(i + 1)] <= gold; ++i)
                total += price[size_t(i + 1)];
            sink = sink + SkillCostTool::Discounted(price[size_t(levels[s] + 1)]) + SkillCostTool::Discounted(total);
        }
    });
    std::printf("skill screen figures, level 200, five skills: per level %.1f us, rows once %.1f us, ratio %.1f\n",
                perLevel * 1e6, once * 1e6, perLevel / once);

    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    for (int i = 0; i < 300; ++i) {
        StaticEquipVo& r = tables.staticEquipPool->datapool.emplace_back();
        r.id = r.templateId = 1000 + i, r.wareType = 1 + i % 8, r.warePos = r.wareType, r.color = 1 + i % 6, r.zhuangdeng = i % 40;
    }
    // The fixed seed gives the same pieces on each run.
    std::mt19937 rng(5);
    std::vector<std::shared_ptr<EquipVo>> base, added;
    for (int i = 0; i < 520; ++i) {
        auto e = std::make_shared<EquipVo>();
        e->index = i, e->equipTemlateId = 1000 + int(rng() % 300), e->strengLevel = int(rng() % 10);
        (i < 500 ? base : added).push_back(e);
    }
    // Sorted outside the timing, so both closures copy a list already in order; that copy is part
    // of both figures.
    HeroEquipUi::Sort(base);
    const double merge = Time(50, [&] {
        auto all = base;
        HeroEquipUi::Merge(all, added, {});
        sink = sink + int64_t(all.size());
    });
    const double rebuild = Time(50, [&] {
        auto all = base;
        all.insert(all.end(), added.begin(), added.end());
        HeroEquipUi::Sort(all);
        sink = sink + int64_t(all.size());
    });
    std::printf("bag list, 20 new pieces into 500: merge %.1f us, full re-sort %.1f us, ratio %.2f\n", merge * 1e6,
                rebuild * 1e6, merge / rebuild);
    return 0;
}

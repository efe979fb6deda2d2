#include "GrowthFixture.h"

#include <cmath>

#include "hero/model/HeroVo.h"
#include "herocraft/growth/ShengJiExp.h"
#include "hub/bag/PackageVo.h"
#include "startup/config/StaticExpPool.h"
#include "startup/config/StaticHeroPool.h"

namespace {

class LevelUpExpTest : public GrowthTest {
protected:
    LevelUpExpTest() { AddExpRows(10); }
    StaticExpVo& Row(int level) {
        for (auto& r : tables.staticExpPool->datapool)
            if (r.level == level) return r;
        return tables.staticExpPool->datapool.front();
    }
};

int32_t Floor06(int32_t heroExp) { return int32_t(std::floor(float(heroExp) * 0.6f)); }

} // namespace

TEST_F(LevelUpExpTest, AMaterialGivesItsColourValueOfTheGrownHerosRowPlusItsPastLevels) {
    Row(4).exp3 = 333;
    Row(1).heroExp = 101; // 60.6 -> 60
    Row(2).heroExp = 7;   // 4.2 -> 4
    HeroVo& m = AddHero(2, 10001);
    EXPECT_EQ(ShengJiExp::HeroGain(m, 4), 333); // colour 3, level 1, no exp
    m.level = 3;
    EXPECT_EQ(ShengJiExp::HeroGain(m, 4), 333 + Floor06(101) + Floor06(7));
    EXPECT_EQ(ShengJiExp::HeroGain(m, 4), 333 + 60 + 4);
    m.exp = 5;
    EXPECT_EQ(ShengJiExp::HeroGain(m, 4), 333 + 64 + 5);

    // The experience hero gives the grown hero's expMid, plus its past levels like any other.
    Row(4).expMid = 900;
    HeroVo& e = AddHero(3, 81000043, 1, 2);
    EXPECT_EQ(ShengJiExp::HeroGain(e, 4), 900 + Floor06(101));
}

TEST_F(LevelUpExpTest, TheLevelCountTakesAThresholdAndStopsOnABrokenOrEndingTable) {
    // heroExp of rows 1..: 100, 200, 300 ...
    struct Case {
        int64_t total;
        int level;
        int levels;
    } cases[] = {
        {99, 1, 0}, {100, 1, 1}, {299, 1, 1}, {300, 1, 2}, {600, 1, 3}, {0, 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ShengJiExp::LevelCount(c.total, c.level), c.levels) << c.total;

    Row(3).heroExp = 0; // counting ends there, however much is left
    EXPECT_EQ(ShengJiExp::LevelCount(int64_t(1) << 40, 1), 2);
    // A missing row ends it too: rows stop at 10.
    Row(3).heroExp = 300;
    EXPECT_EQ(ShengJiExp::LevelCount(int64_t(1) << 40, 1), 10);
    // Never past level 200.
    for (int l = 11; l <= 260; ++l) {
        StaticExpVo& r = tables.staticExpPool->datapool.emplace_back();
        r.level = l;
        r.heroExp = 1;
    }
    EXPECT_EQ(ShengJiExp::LevelCount(int64_t(1) << 40, 190), 10);
}

TEST_F(LevelUpExpTest, ItemFillStopsAtTheFirstUnitThatWouldPassTheNeed) {
    auto small = AddExpItem(1, 3001, 40, 10);
    auto big = AddExpItem(2, 3000, 100, 5);
    const std::vector<const PackageVo*> entries{small.get(), big.get()};
    // Item id order: 3000 first. 250 takes two of 100, the third would pass; the smaller item
    // that would still fit is not tried.
    auto units = ShengJiExp::FillItems(250, entries, {10, 5});
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].recordId, 3000);
    EXPECT_EQ(units[0].bagIndex, 2);
    EXPECT_EQ(units[0].num, 2);
    units = ShengJiExp::FillItems(580, entries, {10, 5});
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].num, 5);
    EXPECT_EQ(units[1].recordId, 3001);
    EXPECT_EQ(units[1].num, 2);
    EXPECT_TRUE(ShengJiExp::FillItems(0, entries, {10, 5}).empty());

    // The need: rows from the hero's level up to the target, less its own exp; none at the target.
    HeroVo& h = AddHero(5, 10002, 1, 3);
    h.exp = 50;
    EXPECT_EQ(ShengJiExp::NeedTo(h, 5), 300 + 400 - 50);
    EXPECT_LE(ShengJiExp::NeedTo(h, 3), 0);
    EXPECT_LE(ShengJiExp::NeedTo(h, 2), 0);
}

TEST_F(LevelUpExpTest, LargeItemTotalsAddIn64Bits) {
    auto e = AddExpItem(1, 3000, 2000000000, 2000);
    const std::vector<const PackageVo*> entries{e.get()};
    const auto units = ShengJiExp::FillItems(int64_t(3) * 2000000000, entries, {2000});
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].num, 3);
}

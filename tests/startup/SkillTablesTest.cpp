/*
 * Checks how skill lines become rows and how skill costs are looked up. SkillLine builds a valid
 * line in which a test varies just the cells it is about, and Fill passes it to a pool. The number
 * of hits is not a cell of its own but is derived from the effect lists, so those cases pair enemy
 * and own-side effects. The cost test covers the fallback for keys the table lacks.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticSkillCostPool.h"
#include "startup/config/StaticSkillPool.h"
#include "tests/startup/TableText.h"

namespace {
// A skill line of 21 cells with the given attribute, effect and description cells.
std::string SkillLine(const std::string& atts, const std::string& enemy, const std::string& self,
                      const std::string& desc = "d", const std::string& tail = "") {
    // The enemy effects land in cell 7, the own-side effects in cell 9 and the description in cell
    // 11, counted from 0. A tail adds cells from 21 on and must begin with its own comma, or it
    // would merge with the last "0".
    return "1,n,1,1," + atts + ",80|2,1|1," + enemy + ",0|0," + self + ",1," + desc + ",i,10,1,1,e,1,1,2,0" + tail;
}
} // namespace

TEST(SkillTables, HitsComeFromTheLastMultiHitEffect) {
    struct Case {
        const char* enemy;
        const char* self;
        int32_t attackTime;
    } cases[] = {
        {"6|90|5#10|80", "4|20", 3},  // enemy 6 then 10; own side 4 changes nothing
        {"0|0", "0|0", 1},
        {"0|0#6|1", "0|0", 1},        // "0|0" first: no enemy effects at all
        {"8|1", "9|1", 2},            // own-side effects are read last
        {"11|1", "5|1", 4},
        {"7|1", "0|0", 3},
    };
    // A fresh pool for each case keeps the row under test at index 0.
    for (const Case& c : cases) {
        StaticSkillPool pool;
        Fill(pool, CrLfTable({SkillLine("0|0", c.enemy, c.self)}));
        ASSERT_EQ(pool.datapool.size(), 1u) << c.enemy;
        EXPECT_EQ(pool.datapool[0].attackTime, c.attackTime) << c.enemy << " " << c.self;
    }
}

TEST(SkillTables, OptionalColumnsDescriptionAndEffects) {
    StaticSkillPool pool;
    // The three lines share id 1, so the checks below read rows by position, not by id.
    Fill(pool, CrLfTable({SkillLine("0|0#1|1|1", "6|90|5", "0|0", "造成\\，伤害#再\xEF\xBC\x8C次"),
                          SkillLine("1|10|2", "0|0", "0|0", "d", ",10|1#5|1,snd_a"),
                          SkillLine("1|1|1", "0|0", "0|0", "d", ",p,a#b#c#d")}));
    ASSERT_EQ(pool.datapool.size(), 3u);
    const StaticSkillVo& short21 = pool.datapool[0];
    EXPECT_FALSE(short21.skillParam.has_value());
    // Joining the three strings tests in one step that none of them has text.
    EXPECT_EQ(short21.yinxiao1 + short21.yinxiao2 + short21.yinxiao3, "");
    // A leading "0|0" empties the whole list here, even with "1|1|1" after it.
    EXPECT_TRUE(short21.skillAttributes.empty());
    EXPECT_EQ(short21.desc, "造成,伤害#再\xEF\xBC\x8C次");  // a full-width comma alone stays
    // The description is split at "#" into descs, while desc itself keeps the "#".
    EXPECT_EQ(short21.descs.size(), 2u);
    ASSERT_EQ(short21.toEnemyEftVo.size(), 1u);
    EXPECT_EQ(short21.toEnemyEftVo[0].eftType, 6);
    // The effect type stays in param as its first number, so "6|90|5" gives three values and
    // lastOne is 5.
    EXPECT_EQ(short21.toEnemyEftVo[0].param, (std::vector<float>{6, 90, 5}));
    EXPECT_FLOAT_EQ(short21.toEnemyEftVo[0].lastOne, 5);

    EXPECT_EQ(pool.datapool[1].skillParam, "10|1#5|1");
    EXPECT_EQ(pool.datapool[1].yinxiao1, "snd_a");
    EXPECT_EQ(pool.datapool[1].yinxiao2, "");
    EXPECT_EQ(pool.datapool[2].yinxiao3, "c");  // items past the third are ignored

    StaticSkillVo display;  // the display-only row
    EXPECT_EQ(display.attackTime, 1);
    EXPECT_FALSE(display.skillParam.has_value());
}

TEST(SkillTables, SkillCostFallsBackToTheLastRow) {
    StaticSkillCostPool pool;
    EXPECT_EQ(pool.GetStaticDataVo(1, 1), nullptr);
    Fill(pool, CrLfTable({"1,1,100", "1,2,200", "2,1,150", "2,9,999"}));
    EXPECT_EQ(pool.GetStaticDataVo(1, 2)->price, 200);
    EXPECT_EQ(pool.GetStaticDataVo(3, 1)->price, 999);  // a group the table lacks
    // Group 1 has a last row of its own with price 200, yet the fallback is the last row of the
    // whole table, 999.
    EXPECT_EQ(pool.GetStaticDataVo(1, 50)->price, 999);
}

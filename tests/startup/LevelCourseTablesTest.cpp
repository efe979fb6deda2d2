/*
 * Checks how course rows split into bounds and monster entries, and how a level looks up its
 * experience. The course tests build row objects directly, so a bad cell surfaces as a
 * TableCellError; the experience test goes through a pool. Parts are divided by "|" and monster
 * entries by "$".
 */
#include <gtest/gtest.h>

#include "startup/config/StaticLevelProsessVo.h"
#include "startup/config/StaticLevelUpPool.h"
#include "tests/startup/TableText.h"

#include <limits>

namespace {
// The cells are views that own no text; the string literals passed in live for the whole run, so
// they stay valid.
StaticLevelProsessVo Course(std::vector<std::string_view> cells) { return StaticLevelProsessVo(TableCells(cells)); }
} // namespace

TEST(LevelCourseTables, MonsterDropAndRate) {
    struct Case {
        const char* entry;
        bool drops;
        int32_t rate;
    } cases[] = {
        {"5|1001|10|20|2|1001|1", true, 100},      // seven parts: the default chance
        {"5|1001|10|20|2|1001|1|35", true, 35},    // an eighth part sets it
        {"5|1001|10|20|0|1001|1|50", false, 0},    // no drop, whatever part 7 says
        {"5|1001|10|20|0", false, 0},
    };
    for (const Case& c : cases) {
        // The fifth part decides on the drop: 0 means none, and the rate is then 0 even when an
        // eighth part says 50.
        StaticLevelMonsterVo m(c.entry, 1);
        EXPECT_EQ(m.reward.has_value(), c.drops) << c.entry;
        EXPECT_EQ(m.rate, c.rate) << c.entry;
        EXPECT_EQ(m.monsterId, 1001);
    }
    // The reward is parts five to seven put back together, without the rate.
    EXPECT_EQ(*StaticLevelMonsterVo("1|2|3|4|2|77|9", 1).reward, "2|77|9");
}

TEST(LevelCourseTables, CourseReadsBoundsAndEveryMonsterSpec) {
    StaticLevelProsessVo course = Course({"-100|900|81000042", "1|1|0|0|0$9|2|5|6|2|1|1|20"});
    EXPECT_EQ(course.plx, -100);
    EXPECT_EQ(course.prx, 900);
    EXPECT_EQ(course.bossId, 81000042);
    ASSERT_EQ(course.monsters.size(), 2u);
    EXPECT_EQ(course.monsters[1].rate, 20);

    // Four parts are too few, while "1|1|0|0|0" above passes with five.
    EXPECT_THROW(Course({"1|2|3", "1|1|0|0"}), TableCellError);  // a entry without drop parts
    EXPECT_THROW(Course({"1|2", "1|1|0|0|0"}), TableCellError);   // bounds without the boss
    EXPECT_THROW(Course({"1|2|3", "1|1|0|0|0$"}), TableCellError);  // a trailing "$" is an empty entry
}

TEST(LevelCourseTables, HeroLevelUpExperienceOnePastTheLastLevel) {
    StaticLevelUpPool pool;
    Fill(pool, CrLfTable({"1,100,200,x,1,2,3,4,5,6,7", "2,300,400,x,1,2,3,4,5,6,7"}));
    // The answer comes from the third cell, 400, not from the 300 beside it. Level 3 has no row
    // and gets the int32_t maximum instead of 0.
    EXPECT_EQ(pool.GetStaticDataVo(2), 400);
    EXPECT_EQ(pool.GetStaticDataVo(3), std::numeric_limits<int32_t>::max());
}

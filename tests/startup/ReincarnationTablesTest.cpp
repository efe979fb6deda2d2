/*
 * Checks the reincarnation, statue and mastery tables, mainly how "#" and "|" split a cell and how
 * large costs are held. The separator's effect depends on the column: it divides task ids, a level
 * and its buff, or lines of a description.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticXinYangShenXiangPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "tests/startup/TableText.h"

TEST(ReincarnationTables, ReincarnationRowsReadTheExpBuffAndTheDescriptionLines) {
    StaticZhuanShenPool pool;
    Fill(pool, CrLfTable({"1,200,160,1#2,81000100,3,10,3,150#20,一#二#三,1", "2,300,170,3,9,4,20,4,250,x,1"}));
    ASSERT_EQ(pool.datapool.size(), 1u);  // the second row lacks the buff part
    const StaticZhuanShenVo& row = *pool.GetStaticDataVo(1);
    // Each "#" in the description cell becomes a CR LF line break.
    EXPECT_EQ(row.desc, "一\r\n二\r\n三");
    // The cell "150#20" holds level and buff; "250" alone in the second row isn't enough, so that
    // row is dropped.
    EXPECT_EQ(row.expLevel, 150);
    EXPECT_EQ(row.expBuff, 20);
    EXPECT_EQ(row.taskIds, (std::vector<int32_t>{1, 2}));
}

TEST(ReincarnationTables, StatueLevelsByCountAndWideCosts) {
    StaticXinYangShenXiangPool statues;
    // The second cell is the level and the third the statue, while the lookup takes them the other
    // way round. Costs of 5,000,000,000 don't fit in 32 bits.
    Fill(statues, CrLfTable({"1,1,12,1|100#0|0,5000000000,100,5,1001", "2,2,12,1|200,1,1,1,1", "3,1,13,0|0,1,1,1,1"}));
    const StaticXinYangShenXiangVo& first = *statues.GetStaticDataVo(12, 1);
    EXPECT_EQ(first.jinbi, 5000000000LL);
    EXPECT_EQ(first.atts.size(), 2u);  // no empty marker: "0|0" is a zero attribute
    EXPECT_EQ(statues.GetStaticDataVo(13, 2), nullptr);  // level 2 belongs to another statue
    EXPECT_EQ(statues.GetStaticDataVo(13, 1)->id, 3);

    StaticZhuanSheng6Pool mastery;
    Fill(mastery, CrLfTable({"1001,1#2,3000000000,2,1.5"}));
    EXPECT_EQ(mastery.GetStaticDataVo(1001)->costJiBan, 3000000000LL);
    EXPECT_FLOAT_EQ(mastery.GetStaticDataVo(1001)->add, 1.5f);
}

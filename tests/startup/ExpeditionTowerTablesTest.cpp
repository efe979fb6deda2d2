/*
 * Checks the tower, exploration, expedition event and expedition buff tables. Rows are loaded with
 * Fill, and the lookups are tested for derived enemy positions, repeated ids and absent rows.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticTanSuoPool.h"
#include "startup/config/StaticWuJinPool.h"
#include "startup/config/StaticYuanZhengBuffPool.h"
#include "startup/config/StaticYuanZhengEventPool.h"
#include "tests/startup/TableText.h"

TEST(ExpeditionTowerTables, TowerEnemiesTakePositionsFromTheirColumns) {
    StaticWuJinPool pool;
    Fill(pool, CrLfTable({"1,0|0,101|5,0|0|0,0|0,102|6,0|0,m,n,d,f,s", "2,201|1,202|2,203|3,204|4,205|5,206|6,m,n,d,f,s",
                          "3,0|0,7,0|0,0|0,0|0,0|0,m,n,d,f,s"}));
    // The third row is dropped because its enemy cell "7" has no level part.
    ASSERT_EQ(pool.datapool.size(), 2u);  // a filled enemy cell needs both parts
    const StaticWuJinVo& floor1 = *pool.GetStaticDataVo(1);
    ASSERT_EQ(floor1.enemys.size(), 2u);
    EXPECT_EQ(floor1.enemys[0].enemyHeroId, 101);
    EXPECT_EQ(floor1.enemys[0].enemyLevel, 5);
    // A tower position is the zero-based enemy column minus 3: 101|5 in column 1 gives -2, and
    // 102|6 in column 4 gives 1.
    EXPECT_EQ(floor1.enemys[0].pos, -2);
    EXPECT_EQ(floor1.enemys[1].enemyHeroId, 102);
    EXPECT_EQ(floor1.enemys[1].pos, 1);
    std::vector<int32_t> positions;
    for (const auto& e : pool.GetStaticDataVo(2)->enemys) positions.push_back(e.pos);
    EXPECT_EQ(positions, (std::vector<int32_t>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(floor1.firstDrop, "f");
}

TEST(ExpeditionTowerTables, ExplorationUsesTheFirstRowAndEventsByIdFirstMatch) {
    StaticTanSuoPool income;
    // Exploration has no key. The lookup returns the first row, or null while the pool is empty,
    // and ignores later rows.
    EXPECT_EQ(income.GetStaticDataVo(), nullptr);
    Fill(income, CrLfTable({"0.5,1.25", "9,9"}));
    EXPECT_FLOAT_EQ(income.GetStaticDataVo()->gold, 1.25f);

    StaticYuanZhengEventPool events;
    Fill(events, CrLfTable({"1,1,50,p,r,i,first", "1,2,50,p,r,i,second"}));
    // Both rows have id 1, and the earlier one is returned.
    EXPECT_EQ(events.GetStaticDataVo(1)->desc, "first");
    StaticYuanZhengBuffPool buffs;
    Fill(buffs, CrLfTable({"4,1,10,3,i,d"}));
    EXPECT_EQ(buffs.GetStaticDataVo(4)->round, 3);
    EXPECT_EQ(buffs.GetStaticDataVo(5), nullptr);
}

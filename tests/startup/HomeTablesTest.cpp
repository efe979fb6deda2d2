/*
 * Feeds short in-memory tables to the home config pools and checks the rows and lookups that come
 * out. A pool is filled once through Fill and then queried by id, by a pair of keys, by theme or
 * by type, while a lookup by work or field count answers a level instead of a row. Some amounts
 * exceed 32 bits, so a field narrowed to int32_t would fail here.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "startup/config/StaticJiaYuanMapPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "startup/config/StaticJiaYuanTalkPool.h"
#include "startup/config/StaticJiaYuanTalkSelfPool.h"
#include "startup/config/StaticJiaYuanZhuWuExpPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "tests/startup/TableText.h"

TEST(HomeTables, LevelsThatOpenASlotOrAField) {
    StaticJiaYuanZhuWuPool house;
    // Cell 4 is matched by GetLevelByWorkNum and cell 5 by GetLevelByNongTianNum. The match is
    // exact and the first row wins: work count 3 stands in rows 7 and 8 and gives 7, while field
    // count 3 gives 50 because cell 5 holds just 2 and 4. An answer of 50 means that no row
    // matched.
    Fill(house, CrLfTable({"1,1,1,1,2,0,0.5,1,2,a", "6,1,1,2,2,0,0.5,1,2,a", "7,1,1,3,4,0,0.5,1,2,a", "8,1,1,3,4,0,0.5,1,2,a"}));
    struct Case {
        int32_t n, workLevel, fieldLevel;
    } cases[] = {{3, 7, 50}, {2, 6, 1}, {4, 50, 7}, {9, 50, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(house.GetLevelByWorkNum(c.n), c.workLevel) << c.n;
        EXPECT_EQ(house.GetLevelByNongTianNum(c.n), c.fieldLevel) << c.n;
    }
    EXPECT_EQ(house.GetStaticDataVo(6)->heroNum, 2);

    StaticJiaYuanFeiQiuPool monument;
    Fill(monument, CrLfTable({"1,100,1000,1,0.5,1,2,10000000000,r,i", "2,1,1,2,1,1,1,1,r,i"}));
    EXPECT_EQ(monument.GetLevelByWorkNum(2), 2);
    EXPECT_EQ(monument.GetLevelByWorkNum(3), 50);
    EXPECT_EQ(monument.GetStaticDataVo(1)->hp, 10000000000LL);
    StaticJiaYuanNongTianPool fields;
    Fill(fields, CrLfTable({"1,100,1000,1|1|1|50,100,3,10,0.5,1,2,t,1"}));
    EXPECT_EQ(fields.GetLevelByWorkNum(1), 1);
    EXPECT_EQ(fields.GetLevelByWorkNum(3), 50);
    StaticJiaYuanChongWuPool pet;
    Fill(pet, CrLfTable({"1,100,500,0,0,0,0.5,1,2,1001,w,x,x,1,1,5,10", "2,1,1,0,0,0,1,1,1,1001,w,x,x,2,2,8"}));
    ASSERT_EQ(pet.datapool.size(), 1u);  // a pet row needs all 17 cells
    EXPECT_EQ(pet.GetLevelByWorkNum(3), 50);
    EXPECT_EQ(pet.GetStaticDataVo(1)->farmUpPercent, 5);

    StaticJiaYuanZhuWuExpPool exp;
    // Both rows start with 1, so the first cell alone can't identify a row; the lookup needs the
    // first two cells together.
    Fill(exp, CrLfTable({"1,0,100", "1,1,5000000000"}));
    EXPECT_EQ(exp.GetStaticDataVo(1, 1)->exp, 5000000000LL);
    EXPECT_EQ(exp.GetStaticDataVo(2, 0), nullptr);
}

TEST(HomeTables, DecorationsTalksAndTiles) {
    StaticJiaYuanZhuangBanPool decorations;
    // Row 1 ends at its ninth cell, "2|3", which is width and height; row 2 adds three cells, the
    // last being itemDesc. Rows 1 and 3 share theme 1.
    Fill(decorations, CrLfTable({"1,100,i,1,1,1,d,null,2|3", "2,50,i,3,0,2,d,e,1|1,2,3600,gift", "3,5,i,1,1,1,d,null,4|1,1"}));
    const StaticJiaYuanZhuangBanVo& plain = *decorations.GetStaticDataVo(1);
    EXPECT_EQ(plain.width, 2);
    EXPECT_EQ(plain.height, 3);
    EXPECT_EQ(plain.jiajuType, 1);
    EXPECT_EQ(plain.itemTime, 0);
    EXPECT_EQ(decorations.GetStaticDataVo(2)->itemDesc, "gift");
    EXPECT_EQ(decorations.GetStaticDataVoByTheme(1).size(), 2u);

    StaticJiaYuanTalkPool talks;
    Fill(talks, CrLfTable({"1,1001,1002,a|b|c", "2,1002,1001,d", "3,1001,1002,e|f"}));
    auto pair = talks.GetStaticDataVo(1001, 1002);
    ASSERT_EQ(pair.size(), 2u);  // the order of the two heroes matters
    EXPECT_EQ(pair[0]->talks, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(talks.GetStaticDataVo(1002, 1001).size(), 1u);
    StaticJiaYuanTalkSelfPool self;
    // Unlike the two-hero talks, this cell stays one unsplit string.
    Fill(self, CrLfTable({"1001,x|y"}));
    EXPECT_EQ(self.GetStaticDataVo(1001)->talks, "x|y");

    StaticJiaYuanMapPool tiles;
    // The first cell is the type, so type 0 picks rows 1 and 3 in table order, and yard[1] is the
    // row with state -1.
    Fill(tiles, CrLfTable({"0,0,0,0,0", "1,0,0,0,0", "0,1,0,-1,2"}));
    auto yard = tiles.GetStaticDataVosByType(0);
    ASSERT_EQ(yard.size(), 2u);
    EXPECT_EQ(yard[1]->state, -1);
    EXPECT_EQ(yard[1]->kuojianLevel, 2);
}

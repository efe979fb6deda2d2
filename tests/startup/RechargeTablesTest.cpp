/*
 * Checks the recharge, draw, quiz, city, emote and related pools with small tables. The tests
 * concentrate on where decoding or lookup rules differ: which cells are optional, whether empty
 * parts are dropped, and which row wins when keys repeat. A row lookup without a match gives null,
 * while a group lookup gives an empty list.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticBiWuPool.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "startup/config/StaticBingFaPool.h"
#include "startup/config/StaticBossRewardPool.h"
#include "startup/config/StaticBoxShowPool.h"
#include "startup/config/StaticBuyGoldPool.h"
#include "startup/config/StaticChengChiPool.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticChouJiangPool.h"
#include "startup/config/StaticChuanQiPool.h"
#include "startup/config/StaticCitySetPool.h"
#include "startup/config/StaticCommonPool.h"
#include "startup/config/StaticDaTiPool.h"
#include "support/LogCapture.h"
#include "tests/startup/TableText.h"

TEST(RechargeTables, RechargeGoldAndDrawPrices) {
    testsupport::LogCapture log;
    StaticChongZhiPool chongZhi;
    Fill(chongZhi, CrLfTable({"11,6,60,6,gems,i,1,0,anything,sku.1", "12,30,300,30,gems,i,1,0,x"}), "Config/ChongZhi");
    ASSERT_EQ(chongZhi.datapool.size(), 1u);
    EXPECT_EQ(chongZhi.GetStaticDataVo(11)->qudaoId, "sku.1");
    EXPECT_TRUE(log.Contains("Config/ChongZhi: line 3, column 9"));

    StaticBuyGoldPool buyGold;
    Fill(buyGold, CrLfTable({"1,1000,10,5", "2,2000,20,5"}));
    EXPECT_EQ(buyGold.GetStaticDataVo(2)->gold, 2000);
    EXPECT_EQ(buyGold.GetStaticDataVo(3), nullptr);
    StaticChouJiangPool draw;
    Fill(draw, CrLfTable({"1,3,1,200", "2,3,10,1800"}));
    EXPECT_EQ(draw.GetStaticDataVo(2)->times, 10);

    StaticBoxShowPool odds;
    Fill(odds, CrLfTable({"10001,4,6.5%", "10002,4,5.5%", "10003,3,10%"}));
    // The second cell groups the rows: two rows carry 4, and none carries 6.
    EXPECT_EQ(odds.GetStaticDataVo(4).size(), 2u);
    EXPECT_TRUE(odds.GetStaticDataVo(6).empty());
}

TEST(RechargeTables, QuizSettingsComeFromTheFirstRow) {
    StaticDaTiPool pool;
    EXPECT_EQ(pool.GetStaticDataVo(), nullptr);
    // The last five cells are chests written as score#reward. "300#3|0|10#1|0|9" gives score 300
    // and reward "3|0|10"; the part after the second "#" is ignored. Scores needn't rise, as the
    // second chest has 200.
    Fill(pool, CrLfTable({"50,5,10,10,20,r,w,5,3,300#3|0|10#1|0|9,200#a,300#b,400#c,500#d", "1,1,1,1,1,r,w,1,1,1#x,2#x,3#x,4#x,5#x",
                          "1,1,1,1,1,r,w,1,1,100,2#x,3#x,4#x,5#x"}));
    EXPECT_EQ(pool.datapool.size(), 2u);  // the chest cell without "#" is malformed
    // The lookup takes no key and answers the first row, so later rows don't affect the quiz
    // settings.
    const StaticDaTiVo& quiz = *pool.GetStaticDataVo();
    EXPECT_EQ(quiz.goldNum, 50);
    EXPECT_EQ(quiz.jifen1, 300);
    EXPECT_EQ(quiz.jifenReward1, "3|0|10");  // one reward item only
    EXPECT_EQ(quiz.jifen5, 500);
    EXPECT_EQ(quiz.jifenReward5, "d");
}

TEST(RechargeTables, CityPickerAndEmotes) {
    StaticCitySetPool cities;
    Fill(cities, CrLfTable({"north,a#b#", "south,c##d", "north,e"}));
    // Repeated city names stay in this list, one for each row, whereas the lookup by name returns
    // the first "north" row and never reaches "e".
    EXPECT_EQ(cities.cityname1, (std::vector<std::string>{"north", "south", "north"}));
    EXPECT_EQ(cities.GetStaticDataVo("north")->name2, (std::vector<std::string>{"a", "b"}));
    // Empty parts are dropped both at the end of "a#b#" and in the middle of "c##d". Lookup by
    // name is case-sensitive.
    EXPECT_EQ(cities.GetStaticDataVo("south")->name2, (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(cities.GetStaticDataVo("North"), nullptr);

    StaticBiaoQingPool emotes;
    // Width and height are optional trailing cells that read 0 when absent. The free flag is
    // compared as text: "01" isn't "1", so it gives false, and "yes" gives false without the row
    // being rejected.
    Fill(emotes, CrLfTable({"1,[a],1,1,i", "2,[b],1,01,i,40", "3,[c],2,yes,i,40,30"}));
    const StaticBiaoQingVo& a = *emotes.GetStaticDataVoById(1);
    EXPECT_TRUE(a.free);
    EXPECT_EQ(a.width, 0);
    EXPECT_EQ(a.height, 0);
    const StaticBiaoQingVo& b = *emotes.GetStaticDataVoByChatString("[b]");
    EXPECT_FALSE(b.free);
    EXPECT_EQ(b.width, 40);
    EXPECT_EQ(b.height, 0);
    EXPECT_EQ(emotes.GetStaticDataVoByChatString("[c]")->height, 30);
    EXPECT_EQ(emotes.GetStaticDataVoByType(1).size(), 2u);
    EXPECT_EQ(emotes.GetStaticDataVoByChatString("[d]"), nullptr);
}

TEST(RechargeTables, PoolsNoFileFillsStillDecodeTheirRows) {
    // A pool that was never filled must still accept a lookup and answer null.
    EXPECT_EQ(StaticBiWuPool().GetStaticDataVo(1), nullptr);
    EXPECT_EQ(StaticBossRewardPool().GetStaticDataVo(1, 1), nullptr);
    EXPECT_EQ(StaticChengChiPool().GetStaticDataVo(1), nullptr);
    EXPECT_EQ(StaticChuanQiPool().GetStaticDataVo(1), nullptr);
    EXPECT_EQ(StaticCommonPool().GetStaticDataVo(1), nullptr);

    StaticBingFaPool bingFa;
    Fill(bingFa, CrLfTable({"1,3,Book,i,1|10#2|20,1,2,3,10,5,6", "2,1,Bad,i,,1,2,3,10,5,6"}));
    ASSERT_EQ(bingFa.datapool.size(), 1u);  // an empty integer attribute list is malformed
    const StaticBingFaVo& book = *bingFa.GetStaticDataVo(1, 3);
    // The name is built from two cells, "Book" and level 3, with "Lv." between them. The lookup
    // key is the id together with the level.
    EXPECT_EQ(book.name, "BookLv.3");
    ASSERT_EQ(book.attribute.list.size(), 2u);
    EXPECT_EQ(book.attribute.list[1].value, 20);
    EXPECT_EQ(bingFa.GetStaticDataVo(1, 4), nullptr);
}

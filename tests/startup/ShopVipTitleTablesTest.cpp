/*
 * Feeds short in-memory tables to the shop, VIP, first recharge and title pools and checks the
 * rows and lookups that come out. Each test makes its own pool and passes text through Fill, so no
 * table file on disk is involved. The shop test also sets a hook in ConfigGameState, which
 * outlives the test and has to be cleared at the end. The rows sit at edges: trailing cells left
 * out, a cell with too few parts, a total next to a limit.
 */
#include <gtest/gtest.h>

#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticShopPool.h"
#include "startup/config/StaticShouChongPool.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticVipPool.h"
#include "tests/startup/TableText.h"

TEST(ShopVipTitleTables, ShopOffersFollowTheReincarnationCountAtEachCall) {
    StaticShopPool pool;
    Fill(pool, CrLfTable({"1,1,1001,1,3,100,5,1,d,0,0", "2,1,1002,1,3,200,5,1,d,0,0,x", "3,1,1003,1,3,300,1,1,d,19,30,x,3",
                          "4,1,1004,1,3,300,1,1,d,0,0,x,3,77", "5,2,1005,1,3,300,1,1,d,0,0,x,0"}));
    EXPECT_EQ(pool.GetStaticDataVo(4)->costValue3, 77);
    EXPECT_EQ(pool.GetStaticDataVo(3)->costValue3, 0);
    int zhuanshen = 0;
    // Captures the local by reference, so the cases below can change the count without setting the
    // hook again.
    ConfigGameState::Get().zhuanshen = [&] { return zhuanshen; };
    auto ids = [&] {
        std::vector<int32_t> out;
        for (auto* r : pool.GetStaticDataVoByType(1)) out.push_back(r->recordId);
        return out;
    };
    struct Case {
        int count;
        std::vector<int32_t> offers;
    } cases[] = {{0, {1, 2}}, {3, {3, 4}}, {1, {}}};
    for (const Case& c : cases) {
        zhuanshen = c.count;  // no reload between calls
        EXPECT_EQ(ids(), c.offers) << c.count;
    }
    // The hook refers to a local of this test and would dangle after the return. An ASSERT above
    // this line could return early and skip the reset.
    ConfigGameState::Get().zhuanshen = nullptr;
}

TEST(ShopVipTitleTables, VipLevelByTotal) {
    StaticVipPool pool;
    Fill(pool, CrLfTable({"1,6,r,1,1,1,1,1,1,1,d", "2,30,r,1,1,1,1,1,1,1,d", "3,100,r,1,1,1,1,1,1,1,d"}));
    struct Case {
        int32_t total, level;
    } cases[] = {{5, 0}, {6, 1}, {29, 1}, {30, 2}, {5000, 3}};
    for (const Case& c : cases) {
        // A total below the lowest threshold gives null, not a level 0 row: 5 is under 6, so the
        // case expects 0. Reaching a threshold exactly is enough, as 30 gives level 2 while 29
        // stays at 1.
        const StaticVipVo* row = pool.GetVipLevel(c.total);
        EXPECT_EQ(row ? row->level : 0, c.level) << c.total;
    }
    EXPECT_EQ(pool.GetStaticDataVo(2)->rmb, 30);
}

TEST(ShopVipTitleTables, FirstRechargeKeepsOnlyTheFirstDataLine) {
    StaticShouChongPool pool;
    EXPECT_FALSE(pool.datapool.has_value());
    // The line with a single space is no data line, so "a,b,c,d" is the first one.
    Fill(pool, "h\r\n \r\na,b,c,d\r\ne,f,g,h\r\n");
    ASSERT_TRUE(pool.datapool.has_value());
    EXPECT_EQ(pool.datapool->shouchong, "a");
    EXPECT_EQ(pool.datapool->zska, "d");
    // A later fill does not replace the row already held.
    Fill(pool, "h\r\nx,y,z,w\r\n");
    EXPECT_EQ(pool.datapool->shouchong, "a");
    StaticShouChongPool headerOnly;
    Fill(headerOnly, "h\r\n");
    EXPECT_FALSE(headerOnly.datapool.has_value());
}

TEST(ShopVipTitleTables, TitleAttributesShownFlagAndPlaneWarLook) {
    StaticTitlePool pool;
    Fill(pool, CrLfTable({"1,0|0,i,n,d,a|b|c|e,1,1,0", "2,0|0#3|10,i,n,d,a|b|c|e,00,9,0", "3,0#0,i,n,d,a|b|c|e,,9,1",
                          "4,1|5,i,n,d,a|b|c|e,0,1,0", "5,1|5,i,n,d,a|b|c,1,1,0"}));
    ASSERT_EQ(pool.datapool.size(), 4u);  // the chat frame needs four parts
    EXPECT_TRUE(pool.GetStaticDataVo(1)->att.empty());
    ASSERT_EQ(pool.GetStaticDataVo(2)->att.size(), 2u);  // "0|0" only counts as a whole cell
    EXPECT_EQ(pool.GetStaticDataVo(2)->att[0].attLogic, 0);
    EXPECT_TRUE(pool.GetStaticDataVo(3)->att.empty());
    EXPECT_TRUE(pool.GetStaticDataVo(2)->ifShow);
    EXPECT_TRUE(pool.GetStaticDataVo(3)->ifShow);
    EXPECT_FALSE(pool.GetStaticDataVo(4)->ifShow);
    EXPECT_EQ(pool.GetStaticDataVo(1)->duihuakuangIconYS, "e");

    struct Case {
        int32_t id;
        const char* bg;
        const char* font;
    } cases[] = {{200001, "img_chenghaoshuijing_zi", "num_Purple_asset"}, {200010, "img_chenghaoshuijing_lan", "num_Blue_asset"},
                 {200009, "img_chenghaoshuijing_lv", "num_Green_asset"}, {200012, "img_chenghaoshuijing_cheng", "num_Orange_asset"},
                 {200007, "img_chenghaoshuijing_hong", "num_Red_asset"}, {200014, "", ""}, {1, "", ""}};
    for (const Case& c : cases) {
        // The look depends on the id alone, so a bare row without any table is enough.
        StaticTitleVo title;
        title.id = c.id;
        EXPECT_EQ(title.GetWeiMianBG(), c.bg) << c.id;
        EXPECT_EQ(title.GetWeiMianFont(), c.font) << c.id;
    }
}

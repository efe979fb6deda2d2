/*
 * Feeds the battlefield shop stock, purchases, a card end time and coin balances, and checks what
 * its panel shows and sends. Stock and purchases are stored in ShopDataVo first and then announced
 * by an event that makes the open panel redraw, while coins arrive through the battlefield
 * message.
 */
#include "BattlefieldFixture.h"

#include "core/EventCenter.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "pvp/battlefield/shop/ZhanChangShopCell.h"
#include "pvp/battlefield/shop/ZhanChangShopPanel.h"
#include "shop/payment/PayModel.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopHooks.h"
#include "startup/config/StaticShopPool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

constexpr const char* kWin = "UIRoot/Center/ZhanChangShopPanel/Window/";
std::string W(const std::string& rest) { return kWin + rest; }

class ZhanChangShopTest : public BattlefieldTest {
protected:
    ZhanChangShopTest() {
        tables.staticShopPool = std::make_unique<StaticShopPool>();
        // All seven rows cost 25 and allow 5 purchases, and only recordId differs, so the expected
        // prices and counts below follow from these values.
        for (int id = 1; id <= 7; ++id) {
            StaticShopVo& row = tables.staticShopPool->datapool.emplace_back();
            row.recordId = id;
            row.shopId = 10;
            row.itemType = 3;
            row.itemId = 0;
            row.costType = 50;
            row.costValue = 25;
            row.maxNum = 5;
        }
        game().dataPool->shopDataVo = MakeOwnedService<ShopDataVo>();
        game().dataPool->payModel = MakeOwnedService<PayModel>();
    }
    // A pd 1052 with the battlefield stock and the purchases, as the shop feature routes it.
    void Shop(const std::vector<int>& stock, const std::vector<int>& bought = {}) {
        // The data must be updated before the event is raised, since the event carries nothing and
        // listeners read the stock from ShopDataVo.
        game().dataPool->shopDataVo->Update({{"pd", ShopDataVo::kPd}, {"cqzcShop", stock}, {"hadBuys", bought}});
        EventCenter::instance->CallEvent(ShopDataVo::kPd, {});
    }
    ZhanChangShopPanel* OpenShop() { return Open<ZhanChangShopPanel>(PANEL_ID::ZhanChangShopPanel); }
    ZhanChangShopCell* Featured(int i) { return Find<ZhanChangShopCell>(W("groupTuiJian/cell" + std::to_string(i))); }
};

TEST_F(ZhanChangShopTest, FeaturedCellsTakeTheFirstIdsAndTheRestGoInRowsOfThree) {
    struct Case {
        std::vector<int> stock;
        std::vector<int> rows;
    };
    ZhanChangShopPanel* panel = OpenShop();
    ASSERT_TRUE(panel);
    // The stock shrinks on one open panel, so cells filled by an earlier case have to be hidden
    // again.
    for (const Case& c : {Case{{1, 2, 3, 4, 5, 6, 7}, {4, 5, 6, 7}}, Case{{1, 2, 3}, {}}, Case{{2}, {}}}) {
        Shop(c.stock);
        EXPECT_EQ(panel->tempLst, c.rows);
        // Rounds up to whole rows of three: 4 remaining ids give 6 / 3 = 2 rows, and none give 2 /
        // 3 = 0.
        EXPECT_EQ(panel->scrollView->datas.size(), (c.rows.size() + 2) / 3);
        for (int i = 0; i < 3; ++i) {
            const bool filled = i < int(c.stock.size());
            EXPECT_EQ(Active(W("groupTuiJian/cell" + std::to_string(i))), filled) << i;
            if (filled) { EXPECT_EQ(Featured(i)->staticShopVo->recordId, c.stock[i]); }
        }
    }
}

TEST_F(ZhanChangShopTest, PurchasesLeftNeverGoBelowZeroAndAnEmptyOfferOnlyTips) {
    struct Case {
        int bought;
        const char* left;
    };
    ZhanChangShopPanel* panel = OpenShop();
    ASSERT_TRUE(panel);
    for (const Case& c : {Case{2, "3"}, Case{5, "0"}, Case{6, "0"}}) {
        // Purchases are counted by how often an id is repeated, so this builds c.bought copies of
        // id 1. Two leave 5 - 2 = 3, and six would leave -1, which must show as 0.
        Shop({1, 2, 3}, std::vector<int>(c.bought, 1));
        EXPECT_EQ(Text(W("groupTuiJian/cell0/groupLimit/txtNumLimit")), c.left) << c.bought;
    }
    Click(W("groupTuiJian/cell0/groupInfo"));
    EXPECT_EQ(LastTip(), "剩余购买次数不足");
    EXPECT_FALSE(IsOpen(PANEL_ID::ShopItemInfo));
}

TEST_F(ZhanChangShopTest, ACardShowsTheSaleAndNinetyPercentRoundedDown) {
    ZhanChangShopPanel* panel = OpenShop();
    ASSERT_TRUE(panel);
    Shop({1});
    EXPECT_EQ(Text(W("groupTuiJian/cell0/groupOne/txtCost")), "25");
    EXPECT_FALSE(Active(W("groupTuiJian/cell0/groupSale")));
    game().dataPool->payModel->yuekaEndTime = kSaturdayNoon + kDay;
    // The stock is sent again to redraw the cells with the new end time: 25 * 0.9 = 22.5, shown as
    // 22.
    Shop({1});
    EXPECT_EQ(Text(W("groupTuiJian/cell0/groupOne/txtCost")), "22");
    EXPECT_TRUE(Active(W("groupTuiJian/cell0/groupSale")));
}

TEST_F(ZhanChangShopTest, CoinsRedrawOnTheBattlefieldMessageAndPurchasesGoOutAs317) {
    ASSERT_TRUE(OpenShop());
    Receive(Run({{"a", 120}}));
    EXPECT_EQ(Text(W("groupCoin/txtchuanQiBi")), "120");
    // The second balance is lower, which shows that a message replaces the amount instead of
    // adding to it.
    Receive(Run({{"a", 45}}));
    EXPECT_EQ(Text(W("groupCoin/txtchuanQiBi")), "45");
    EXPECT_EQ(ShopHooks::ChuanQiBi(), 45);
    ShopHooks::BuyZhanChang(4, 3);
    ASSERT_EQ(Sent(317).size(), 1u);
    EXPECT_EQ(Sent(317)[0]["id"], 4);
    EXPECT_EQ(Sent(317)[0]["num"], 3);
}

} // namespace

/*
 * Drives the whole shop screen: choosing tabs, laying out rows, refreshing, buying everything at
 * once and reporting what was spent. Most tests open the screen, feed it a state message built
 * from a common stock and an edit, click, and compare the requests sent with the reports made. A
 * request alone reports nothing; the report follows when a later state arrives, and a refusal
 * drops it. The chosen tab is static, so it survives the panel that set it.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopItemBar.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopLevelUpPanel.h"
#include "shop/store/ShopPanel.h"
#include "shop/store/ShopSpendReport.h"
#include "shop/store/ShopTuJianPanel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

// The balances sit on the edge of the prices in the stock: 50 diamonds pay the gold shop's refresh
// at 50 but would not pay the endless shop's at 51.
class ShopPanelTest : public StoreTest {
protected:
    ShopPanelTest() {
        RoleVo& role = game().dataPool->roleVo;
        role.gold = 10000;
        role.rmb = 50;
        role.wujingbi = 500;
        role.level = 20;
        // The endless shop: eight goods, then equipment of levels 40, 40, 50, 40 and a goods row
        // among them that does not break the level group.
        for (int i = 0; i < 8; ++i) AddRow(3001 + i, 3, 0, 19, 26, 10, 2);
        AddEquip(401, 40);
        AddEquip(402, 40);
        AddEquip(501, 50);
        AddRow(3009, 3, 401, 6, 26, 100, 1);
        AddRow(3010, 3, 402, 6, 26, 100, 1);
        AddRow(3011, 3, 0, 19, 26, 10, 1);
        AddRow(3012, 3, 501, 6, 26, 100, 1);
        AddRow(3013, 3, 401, 6, 26, 100, 1);
        // The gold shop.
        AddRow(1001, 1, 0, 19, 1, 1000, 2);
        AddRow(1002, 1, 0, 19, 1, 3000, 1);
    }
    // The edit replaces whole values, so a list given there takes the place of the default list
    // and is not merged with it.
    nlohmann::json Stock(const nlohmann::json& edit = nlohmann::json::object()) {
        nlohmann::json m = State({{"jinbiShop", {1001, 1002}},
                                  {"wujingShop", {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3012, 3013}},
                                  {"jinbiShuaXin", 50},
                                  {"zuanshiShuaXin", 20},
                                  {"wujingShuaXin", 51}});
        for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
        return m;
    }
    // Opening sends a request for the state by itself, and it remains among the sent requests.
    // Tests that compare purchases or refreshes clear the requests first.
    ShopPanel* OpenScreen() {
        auto* p = Open<ShopPanel>(PANEL_ID::ShopPanel);
        if (p) Receive(Stock());
        return p;
    }
    void Tab(ShopPanel* p, int tab) { Click(p->gameObject()->Find("Window/selectGroup/tab" + std::to_string(tab))); }
    // Gives the number of goods in each list row as text, not the visible title. It reads the
    // list's data, so rows that are scrolled out of view count too.
    std::vector<std::string> Titles(ShopPanel* p) {
        std::vector<std::string> out;
        for (const auto& d : p->scroller->datas) {
            const auto& rows = std::any_cast<const std::vector<StaticShopVo>&>(d->data);
            out.push_back(std::to_string(rows.size()));
        }
        return out;
    }
    // Each request becomes operate, id and num. Reading clears the session, so the next call
    // returns only what was sent since.
    std::vector<std::vector<int>> Requests() {
        std::vector<std::vector<int>> out;
        for (const auto& r : Sent(32)) out.push_back({r["operate"].get<int>(), r["id"].get<int>(), r["num"].get<int>()});
        session().ClearRequests();
        return out;
    }
    using Reqs = std::vector<std::vector<int>>;
};

TEST_F(ShopPanelTest, OpeningAsksForTheStateAndShowsTheGoldShop) {
    ShopPanel::NowType = ShopPanel::P_JJC; // left from an earlier opening
    auto* p = Open<ShopPanel>(PANEL_ID::ShopPanel);
    ASSERT_TRUE(p);
    // Operate 0 with no id and no amount is the request for the state, sent before any state has
    // arrived.
    EXPECT_EQ(Requests(), (Reqs{{0, 0, 0}}));
    // The static tab still named another shop, and opening without a choice has to put it back to
    // the gold shop.
    EXPECT_EQ(ShopPanel::NowType, ShopPanel::P_JINBI);
    Receive(Stock());
    EXPECT_EQ(p->txtRmb->text(), "50");
    EXPECT_EQ(p->txtNowJinBi->text(), "10000");
    EXPECT_FALSE(p->btnInfo->activeSelf());
    EXPECT_TRUE(p->groupJinBi->activeSelf());
    ASSERT_EQ(p->scroller->datas.size(), 1u);
    auto* bar = p->scroller->GetBar(0) ? dynamic_cast<ShopItemBar*>(p->scroller->GetBar(0)) : nullptr;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->txtTitle->text(), "商品");
}

TEST_F(ShopPanelTest, EndlessEquipmentIsCutByLevel) {
    ShopPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    Tab(p, ShopPanel::P_WUJINBI);
    // The first eight goods make two rows of four. Equipment then starts a new row when the level
    // changes: 3009 and 3010 share level 40, 3012 has 50, and 3013 has 40 again but does not
    // rejoin the earlier group. The sizes add up to 12 for 13 listed ids, which fits the goods row
    // 3011 taking no place among the equipment.
    EXPECT_EQ(Titles(p), (std::vector<std::string>{"4", "4", "2", "1", "1"}));
    EXPECT_EQ(p->txtRmb->text(), "51");
    EXPECT_EQ(p->txtNowWjb->text(), "500");
    EXPECT_TRUE(p->btnInfo->activeSelf());
    auto* third = dynamic_cast<ShopItemBar*>(p->scroller->GetBar(2));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->txtTitle->text(), "Lv.40");

    // A group longer than a row goes on in the next row under the same title.
    for (int i = 0; i < 6; ++i) AddRow(3100 + i, 3, 401, 6, 26, 100, 1);
    ShopDataVo s;
    s.Update(Stock({{"wujingShop", {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3100, 3101, 3102, 3103, 3104, 3105}}}));
    // The row layout is static and takes the state as an argument, so it can be tested on a local
    // state without touching the open panel. Six pieces of level 40 become rows of 4 and 2 after
    // the two rows of goods.
    const auto rows = ShopPanel::Rows(ShopPanel::P_WUJINBI, s);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].size(), 4u);
    EXPECT_EQ(rows[3].size(), 2u);
}

TEST_F(ShopPanelTest, ANewStateKeepsTheScrollATabChangeGoesToTheTop) {
    ShopPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    Tab(p, ShopPanel::P_WUJINBI);
    EndlessScrollView* list = p->scroller.Get();
    list->MoveToOffset({0, -400});
    Frame();
    // The offset is read back instead of being taken as -400. The bound below shows that the list
    // really moved; from an unmoved list, keeping the scroll would prove nothing.
    const float kept = list->panel->clipOffset().y;
    ASSERT_LT(kept, -100.0f);
    Receive(Stock({{"hadBuys", {3001}}}));
    EXPECT_FLOAT_EQ(list->panel->clipOffset().y, kept);
    // Leaving and coming back is needed because the endless shop is already the chosen tab.
    Tab(p, ShopPanel::P_JINBI);
    Tab(p, ShopPanel::P_WUJINBI);
    EXPECT_FLOAT_EQ(list->panel->clipOffset().y, 0.0f);
}

TEST_F(ShopPanelTest, ARefreshCostsAtMostTheDiamondsHeld) {
    ShopPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    session().ClearRequests();
    Click(p->btnShuaXin.Get());
    ASSERT_EQ(ui->confirms.size(), 1u) << "50 diamonds for 50";
    EXPECT_EQ(ui->confirms[0].text, "是否花费50钻石刷新");
    ui->PressOK();
    EXPECT_EQ(Requests(), (Reqs{{2, 0, 0}}));
    Receive(Stock({{"jinbiShuaXin", 51}}));
    // The report carries the 50 that was agreed to, not the 51 which the same message sets as the
    // next price. The balance after it reads 50 because the test never lowers the diamonds.
    EXPECT_EQ(reports, (std::vector<Report>{{"金币商店刷新", "3", -50, 50}}));
    Click(p->btnShuaXin.Get());
    EXPECT_EQ(LastTip(), "钻石不足");
    // Still the one confirm from before: 51 is more than the 50 held, so the second click stops at
    // the tip.
    EXPECT_EQ(ui->confirms.size(), 1u);

    // The diamond shop lists nothing, shows its price and refreshes without a report.
    Tab(p, ShopPanel::P_RMB);
    EXPECT_TRUE(p->scroller->datas.empty());
    EXPECT_EQ(p->txtRmb->text(), "20");
    Click(p->btnShuaXin.Get());
    ui->PressOK();
    EXPECT_EQ(Requests(), (Reqs{{3, 0, 0}}));
    Receive(Stock());
    // The count stays at the single report of the gold shop's refresh.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ShopPanelTest, BuyAllTestsTheCountThenTheGold) {
    ShopPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    session().ClearRequests();
    // Each unit bought is one entry, so 1001 twice and 1002 once use up both rows. The count is
    // tested first, and the tip is about it although the gold would suffice.
    Receive(Stock({{"hadBuys", {1001, 1001, 1002}}}));
    Click(p->btnYiJian.Get());
    EXPECT_EQ(LastTip(), "购买次数不足");
    Receive(Stock());
    game().dataPool->roleVo.gold = 4999; // 2 x 1000 + 3000
    Click(p->btnYiJian.Get());
    EXPECT_EQ(LastTip(), "金币不足");
    EXPECT_TRUE(ui->confirms.empty());
    game().dataPool->roleVo.gold = 5000;
    Click(p->btnYiJian.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否一键购买金币商城的所有物品");
    ui->PressOK();
    // There is no single request for everything; each row gets its own, with all the units it has
    // left.
    EXPECT_EQ(Requests(), (Reqs{{1, 1001, 2}, {1, 1002, 1}}));

    // Each answer reports its own row once, with what was charged.
    game().dataPool->roleVo.gold = 3000;
    // The balance is set before the message because the report includes it. The bought list is
    // cumulative: the second state names 1001 again, but only 1002 is newly reported.
    Receive(Stock({{"hadBuys", {1001, 1001}}}));
    game().dataPool->roleVo.gold = 0;
    Receive(Stock({{"hadBuys", {1001, 1001, 1002}}}));
    EXPECT_EQ(reports, (std::vector<Report>{{"商店购买", "1", -2000, 3000}, {"商店购买", "1", -3000, 0}}));
}

TEST_F(ShopPanelTest, ARefusedPurchaseReportsNothing) {
    ShopPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    auto* bar = dynamic_cast<ShopItemBar*>(p->scroller->GetBar(0));
    ASSERT_TRUE(bar && bar->cells[0]);
    Frame(); // the cells' start hooks their buttons
    Click(bar->cells[0]->btnBuy.Get());
    ui->PressOK();
    // The answer names opcode 32 in its last key, the one the purchase was sent under. That must
    // clear the waiting purchase, or the next state would be taken as its confirmation and
    // reported.
    Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", ""}, {"d", 32}});
    EXPECT_EQ(ShopSpendReport::Waiting(), 0u);
    Receive(Stock());
    EXPECT_TRUE(reports.empty());
}

TEST_F(ShopPanelTest, AnOpenerChoosesTheTabBeforeTheStart) {
    // Created directly instead of through the opening helper, so that the tab can be chosen before
    // any frame has run. The start that follows must keep this choice and not return to the gold
    // shop as a plain opening does.
    plat::ObjRef go(ui->Create(PANEL_ID::ShopPanel));
    auto* p = static_cast<plat::GameObject*>(go.Get())->GetComponent<ShopPanel>();
    p->ChangeRadio(ShopPanel::P_WUJINBI);
    Frame();
    Frame();
    Receive(Stock());
    EXPECT_EQ(ShopPanel::NowType, ShopPanel::P_WUJINBI);
    EXPECT_EQ(p->scroller->datas.size(), 5u);
    EXPECT_TRUE(p->groupWuJin->activeSelf());
    EXPECT_FALSE(p->groupJinBi->activeSelf());
}

TEST_F(ShopPanelTest, TheLevelUpNoticeLeadsToTheShop) {
    // Set before opening, since the labels are checked right away: level 40 announces goods of 50
    // and 70.
    game().dataPool->roleVo.level = 40;
    auto* n = Open<ShopLevelUpPanel>(PANEL_ID::ShopLevelUpPanel);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->txtLevel0->text(), "R.50");
    EXPECT_EQ(n->txtLevel2->text(), "R.70");
    Click(n->btnGo.Get());
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::ShopPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::ShopLevelUpPanel));
}

} // namespace

/*
 * Tests the furniture shop, its buy dialog and the item shop of a visited home. The constructor
 * fills the piece table, a fresh bag and the diamonds; a test then sends a home message, opens the
 * shop, finds a cell by row and column, and clicks through to the dialog. Purchases are checked
 * from both ends: the request that goes out under 290, and the tip that appears once a home
 * message answers it. Bag and diamonds are set before the dialog opens.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanPanel.h"
#include "home/panels/JiaYuanShopBuyPanel.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "home/panels/JiaYuanShopCell.h"
#include "home/panels/JiaYuanShopItemCell.h"
#include "home/panels/JiaYuanShopPanel.h"
#include "hub/bag/PackageModel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/widgets/SelfCheckBox.h"
#include "ui/widgets/SelectGroup.h"

using nlohmann::json;

// Seven pieces of theme 1 (ids 21 to 27, price 99) and twelve of theme 2.
class JiaYuanShopTest : public HomeTest {
protected:
    // The new rows go behind those the fixture already put in the pool, so index 0 is not one of
    // them. The bag starts without coupons, and 1000 diamonds cover ten pieces at 99.
    JiaYuanShopTest() {
        for (int32_t i = 0; i < 19; ++i) {
            StaticJiaYuanZhuangBanVo& r = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
            r.id = 21 + i;
            r.theme = i < 7 ? 1 : 2;
            r.price = 99;
            r.width = 2;
            r.height = 3;
            r.desc = "椅子" + std::to_string(i);
            r.icon = "c" + std::to_string(i);
        }
        DataPool& pool = *game().dataPool;
        pool.packageModel = MakeOwnedService<PackageModel>();
        pool.roleVo.rmb = 1000;
    }
    // Each call adds a separate stack and leaves earlier ones alone, so two calls test the sum
    // over stacks.
    void Coupons(int n) {
        auto vo = std::make_shared<PackageVo>();
        vo->recordId = JiaYuanShopBuyPanel::kCoupon;
        vo->num = n;
        game().dataPool->packageModel->items.push_back(vo);
    }
    // Rows and columns count from 0. The result is null when the row has no bar or the bar has no
    // such cell, so callers test it before use where that can happen.
    JiaYuanShopCell* CellOf(JiaYuanShopPanel* shop, int row, int i) {
        EndlessScrollerBar* bar = shop->scroller.Get()->GetBar(row);
        plat::GameObject* go = bar ? bar->gameObject()->Find("cell" + std::to_string(i)) : nullptr;
        return go ? go->GetComponent<JiaYuanShopCell>() : nullptr;
    }
    // Works for ids 21 to 27, the pieces on the tab the shop opens with. Three cells make a row:
    // id 22 is index 1, so row 0, cell 1. The frame after the click lets the dialog come up before
    // it is looked for.
    JiaYuanShopBuyPanel* BuyDialog(int32_t id) {
        JiaYuanShopPanel* shop = Open<JiaYuanShopPanel>(PANEL_ID::JiaYuanShopPanel);
        const int index = id - 21;
        Click(CellOf(shop, index / 3, index % 3)->btnBuy.Get());
        Frame();
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::JiaYuanShopBuyPanel);
        return go ? go->GetComponent<JiaYuanShopBuyPanel>() : nullptr;
    }
};

TEST_F(JiaYuanShopTest, SevenPiecesMakeThreeRowsAndATabStartsAtTheTop) {
    // Piece 21 is listed twice because the message holds one entry per copy, which gives the 2
    // under txtHave.
    Receive(Home({{"t", {21, 21, 23}}}));
    JiaYuanShopPanel* shop = Open<JiaYuanShopPanel>(PANEL_ID::JiaYuanShopPanel);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->scroller.Get()->datas.size(), 3u);
    JiaYuanShopCell* first = CellOf(shop, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text(first, "txtHave"), "2");
    EXPECT_EQ(Text(first, "txtBlock"), "2X3");
    EXPECT_EQ(Text(first, "txtPrice"), "99");
    // Seven pieces fill two rows and one cell of the third; the two spare cells exist but are
    // switched off.
    EXPECT_TRUE(CellOf(shop, 2, 0)->gameObject()->activeSelf());
    EXPECT_FALSE(CellOf(shop, 2, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(CellOf(shop, 2, 2)->gameObject()->activeSelf());

    // Four rows of theme 2: scrolled, a home message keeps the place, a tab goes to the top.
    shop->selectGroup.Get()->SetIndex(2);
    shop->ChangeSelect(2);
    shop->scroller.Get()->MoveToOffset({0, -200});
    const float scrolled = shop->scroller.Get()->panel.Get()->clipOffset().y;
    // Without a real scroll the next comparison would be 0 against 0 and prove nothing.
    ASSERT_LT(scrolled, 0);
    Receive(Home({{"t", {30}}}));
    EXPECT_EQ(shop->scroller.Get()->panel.Get()->clipOffset().y, scrolled);
    // Choosing the tab that is already selected still returns the list to the top.
    shop->ChangeSelect(2);
    EXPECT_EQ(shop->scroller.Get()->panel.Get()->clipOffset().y, 0);
}

TEST_F(JiaYuanShopTest, TheCountStaysWithinOneToTen) {
    Receive(Home());
    JiaYuanShopBuyPanel* buy = BuyDialog(21);
    ASSERT_NE(buy, nullptr);
    struct Step {
        plat::GameObject* button;
        int expected;
    };
    // The count starts at 1, so the first press shows the lower stop, and the second Add shows the
    // upper one. It ends at 9, and 9 x 99 is the 891 read below.
    const Step steps[] = {{buy->imgSmall.Get(), 1}, {buy->imgAdd.Get(), 2}, {buy->imgMax.Get(), 10},
                          {buy->imgAdd.Get(), 10}, {buy->imgSmall.Get(), 9}};
    for (const Step& s : steps) {
        Click(s.button);
        EXPECT_EQ(buy->nowNum, s.expected);
    }
    EXPECT_EQ(Text(buy, "Window/txtPrice"), "[D2F3FF]891[-]");
}

// Coupon stacks add past 32 bits (two full stacks once wrapped to none and greyed the box).
TEST_F(JiaYuanShopTest, CouponStacksAddPastThirtyTwoBits) {
    // Twice 2,147,483,647 is 4,294,967,294, so the total needs a 64-bit type although each stack's
    // count is an int.
    Coupons(INT32_MAX);
    Coupons(INT32_MAX);
    EXPECT_EQ(JiaYuanShopBuyPanel::CouponCount(), 4294967294LL);
}

TEST_F(JiaYuanShopTest, TheCouponBuysOneAtHalfPriceAndTheTipWaitsForTheNewCopy) {
    Coupons(2);
    Receive(Home());
    // Half of 99 rounds down to 49, so this is exactly enough with a coupon and too little without
    // one.
    game().dataPool->roleVo.rmb = 49;
    JiaYuanShopBuyPanel* buy = BuyDialog(21);
    ASSERT_NE(buy, nullptr);
    // Max comes before the box is ticked, so the count of 1 expected after the tick must hold even
    // then.
    Click(buy->imgMax.Get());
    EXPECT_EQ(Text(buy, "Window/groupBanJia/txtBanJiaQuan"), "使用家具半价券（当前拥有：2）");
    Click(buy->checkBox.Get()->gameObject());
    EXPECT_TRUE(buy->ifBanJiaQuan);
    EXPECT_EQ(Text(buy, "Window/txtPrice"), "[BBFF21]49[-][FF2037]([s]99[/s])[-]");
    EXPECT_EQ(Text(buy, "Window/txtChooseNum"), "1");
    Click(buy->imgAdd.Get());
    EXPECT_EQ(LastTip(), "使用半价券的时候只能一次购买一个家具");

    // With a coupon, buildType carries the coupon's record id and index the piece. The dialog
    // closes as soon as the request is sent, while the success tip waits for the player's own home
    // message.
    Click(buy->btnBuy.Get());
    const auto sent = Sent(290);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 13);
    EXPECT_EQ(sent[0]["param"], 1);
    EXPECT_EQ(sent[0]["buildType"], 4200009);
    EXPECT_EQ(sent[0]["index"], 21);
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanShopBuyPanel));
    EXPECT_NE(LastTip(), "购买成功");
    Receive(Other({{"t", {21}}})); // another home's message is no answer
    EXPECT_NE(LastTip(), "购买成功");
    Receive(Home({{"t", {21}}}));
    EXPECT_EQ(LastTip(), "购买成功");
}

TEST_F(JiaYuanShopTest, DiamondsMustCoverTheCostAndNoCouponDisablesTheBox) {
    Receive(Home());
    // Two pieces cost 198: the first amount covers that exactly, the second is one short.
    for (int rmb : {198, 197}) {
        game().dataPool->roleVo.rmb = rmb;
        session().ClearRequests();
        JiaYuanShopBuyPanel* buy = BuyDialog(22);
        ASSERT_NE(buy, nullptr);
        EXPECT_FALSE(buy->checkBox.Get()->Enable());
        // A disabled box still answers a click, with the tip that says why it cannot be ticked.
        Click(buy->checkBox.Get()->gameObject());
        EXPECT_EQ(LastTip(), "当前没有家具半价券");
        Click(buy->imgAdd.Get());
        Click(buy->btnBuy.Get());
        if (rmb == 198) {
            ASSERT_EQ(Sent(290).size(), 1u);
            EXPECT_EQ(Sent(290)[0]["param"], 2);
            EXPECT_EQ(Sent(290)[0]["buildType"], 0);
        } else {
            EXPECT_TRUE(Sent(290).empty());
            EXPECT_EQ(LastTip(), "钻石不足");
            // The refused purchase leaves the dialog open, so it is closed here before the next
            // steps.
            ui->DestroyInt(ToInt(PANEL_ID::JiaYuanShopBuyPanel));
        }
        ui->DestroyInt(ToInt(PANEL_ID::JiaYuanShopPanel));
        Frame();
        Frame();
    }
}

TEST_F(JiaYuanShopTest, TheItemShopOfAVisitedHomePutsAnItemThereUntilItCloses) {
    // Theme -1 moves the row into the item shop, which lists it alone.
    tables.staticJiaYuanZhuangBanPool->datapool[0].theme = -1; // the visitor gift
    tables.staticJiaYuanZhuangBanPool->datapool[0].eft = "null";
    Receive(Home({{"t", {3}}}));
    Receive(Other());
    plat::GameObject* go = ui->Create(PANEL_ID::JiaYuanPanel1);
    auto* home = go ? go->GetComponent<JiaYuanPanel>() : nullptr;
    ASSERT_NE(home, nullptr);
    home->Create(1);
    Frame();
    Frame();
    Click(home->btnHuDong.Get());
    Frame();
    // The item shop is the same panel class under another id, with JiaYuanShopItemCell as its
    // cells; CellOf therefore finds them through the base type.
    auto* shop = ui->GetPanelById(PANEL_ID::JiaYuanItemShopPanel)->GetComponent<JiaYuanShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(home->zhuangBan.Get()->ZhuangBanMode);
    ASSERT_EQ(shop->scroller.Get()->datas.size(), 1u);
    auto* gift = dynamic_cast<JiaYuanShopItemCell*>(CellOf(shop, 0, 0));
    ASSERT_NE(gift, nullptr);
    Click(gift->btnUse.Get());
    EXPECT_EQ(home->zhuangBan.Get()->tempCells.size(), 1u);

    // Closing the shop ends decoration mode, which also drops the item that was brought up but not
    // put down. The change is read after a second has passed.
    ui->DestroyInt(ToInt(PANEL_ID::JiaYuanItemShopPanel));
    AdvanceTime(1);
    EXPECT_FALSE(home->zhuangBan.Get()->ZhuangBanMode);
    EXPECT_TRUE(home->zhuangBan.Get()->tempCells.empty());
}

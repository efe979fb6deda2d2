/*
 * Checks two confirmations of the home: expanding it and buying a plot. The tests set level,
 * furniture, gold or diamonds, click the panel's button and look at the refusal tip or the request
 * sent. In both flows sending is not success: the success tip waits for a later message about the
 * own home that shows the change.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/JiaYuanBuyConfirmPanel.h"
#include "home/panels/JiaYuanKuoJianPanel.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "ui/widgets/SelectGroup.h"

using nlohmann::json;

class JiaYuanKuoJianTest : public HomeTest {
protected:
    JiaYuanKuoJianTest() {
        StaticJiaYuanZhuangBanVo& r = tables.staticJiaYuanZhuangBanPool->datapool.emplace_back();
        r.id = 70;
        r.width = r.height = 1;
    }
    // `furniture` pieces of id 70, five visitor gifts (id 3) and one id without a row.
    static json Owned(int furniture) {
        json t = json::array();
        for (int i = 0; i < furniture; ++i) t.push_back(70);
        for (int i = 0; i < 5; ++i) t.push_back(3);
        // Neither the gifts nor the id without a row may count as furniture: with 100 pieces the
        // list has 106 entries, yet the progress has to read "100 / 100".
        t.push_back(999);
        return t;
    }
};

TEST_F(JiaYuanKuoJianTest, BothConditionsMustBeMetAndTheTipWaitsForTheExpansion) {
    struct Case {
        int level, furniture;
        bool sends;
        const char* progress2;
    };
    // The limits are level 12 and 100 pieces. The second case meets the level but is one piece
    // short, the third has 120 pieces but is one level short, so neither condition makes up for
    // the other.
    const Case cases[] = {{13, 100, true, "100 / 100"}, {12, 99, false, "99 / 100"}, {11, 120, false, "120 / 100"}};
    for (const Case& c : cases) {
        Receive(Home({{"d", c.level}, {"t", Owned(c.furniture)}, {"E", 0}}));
        session().ClearRequests();
        JiaYuanKuoJianPanel* p = Open<JiaYuanKuoJianPanel>(PANEL_ID::JiaYuanKuoJianPanel);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Text(p, "Window/cond2/txtProgress"), c.progress2);
        EXPECT_EQ(Active(p, "Window/cond1/objWanCheng"), c.level >= 12) << c.level;
        EXPECT_EQ(Active(p, "Window/cond1/btnGo"), c.level < 12) << c.level;
        Click(p->btnKuoJian.Get());
        if (c.sends) {
            ASSERT_EQ(Sent(290).size(), 1u);
            EXPECT_EQ(Sent(290)[0]["operate"], 21);
            EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanKuoJianPanel));
            // The panel closes as soon as the request is out, but the tip has to wait until "E"
            // goes from 0 to 1 in a home message.
            EXPECT_NE(LastTip(), "扩建成功");
            Receive(Home({{"d", c.level}, {"t", Owned(c.furniture)}, {"E", 1}}));
            EXPECT_EQ(LastTip(), "扩建成功");
        } else {
            EXPECT_TRUE(Sent(290).empty());
            EXPECT_EQ(LastTip(), "未达成扩建条件");
            ui->DestroyInt(ToInt(PANEL_ID::JiaYuanKuoJianPanel));
            Frame();
            Frame();
        }
    }
}

TEST_F(JiaYuanKuoJianTest, APlotCostsTwentyMillionGoldOrTwoThousandDiamondsAndOpensTheNewHome) {
    StubPanel(ToInt(PANEL_ID::JiaYuanBoomPanel));
    Receive(Home({{"a", 0}}));
    struct Case {
        int choice;
        int64_t gold;
        int rmb;
        const char* refusal; // none: sent
    };
    // Choice 1 pays with gold, choice 2 with diamonds. Both refusals are one unit short in the
    // chosen currency while the other is plentiful, and both accepted cases have the exact price
    // and none of the other, so checking the wrong currency would fail.
    const Case cases[] = {{1, 19'999'999, 5000, "金币不足"}, {1, 20'000'000, 0, nullptr},
                          {2, 99'000'000, 1999, "钻石不足"}, {2, 0, 2000, nullptr}};
    for (const Case& c : cases) {
        game().dataPool->roleVo.gold = c.gold;
        game().dataPool->roleVo.rmb = c.rmb;
        session().ClearRequests();
        auto* p = Open<JiaYuanBuyConfirmPanel>(PANEL_ID::JiaYuanBuyConfirmPanel);
        ASSERT_NE(p, nullptr);
        p->Create(3);
        p->selectGroup.Get()->SetIndex(c.choice);
        Click(p->btnOK.Get());
        if (c.refusal) {
            EXPECT_EQ(LastTip(), c.refusal);
            EXPECT_TRUE(Sent(289).empty());
        } else {
            ASSERT_EQ(Sent(289).size(), 1u);
            EXPECT_EQ(Sent(289)[0]["operate"], 2);
            EXPECT_EQ(Sent(289)[0]["pos"], 3);
            EXPECT_EQ(Sent(289)[0]["buyType"], c.choice);
        }
        ui->DestroyInt(ToInt(PANEL_ID::JiaYuanBuyConfirmPanel));
        Frame();
        Frame();
    }

    // Back is the dialog's cancel: nothing is bought.
    game().dataPool->roleVo.gold = 20'000'000;
    session().ClearRequests();
    ASSERT_TRUE(Open<JiaYuanBuyConfirmPanel>(PANEL_ID::JiaYuanBuyConfirmPanel));
    EXPECT_TRUE(ui->DestroyTopPanel());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanBuyConfirmPanel));
    EXPECT_TRUE(Sent(289).empty());

    // The dialog waits for the own home with a street, not any home message.
    auto* p = Open<JiaYuanBuyConfirmPanel>(PANEL_ID::JiaYuanBuyConfirmPanel);
    // Two clicks with no answer in between leave the dialog waiting. Another player's home doesn't
    // end the wait, nor does the own home while "a" is still 0; the message with "a" at 2 does.
    Click(p->btnOK.Get());
    Click(p->btnOK.Get());
    Receive(Other());
    Receive(Home({{"a", 0}}));
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanBuyConfirmPanel));
    EXPECT_NE(LastTip(), "购买成功！");
    Receive(Home({{"a", 2}}));
    Frame();
    EXPECT_EQ(LastTip(), "购买成功！");
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanBuyConfirmPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanBoomPanel));
}

/*
 * Drives EquipXiLianPanel through its scene objects: a test puts a piece in the bag, opens the
 * panel on it, clicks buttons by path and checks the texts, tips and 267 requests that result. The
 * operate field tells those requests apart: 1 chooses a line, 2 resets, 3 refines. Time matters as
 * well, because refining is gated by a short delay and a destroyed panel or closing dialog needs
 * time to go, so the tests advance the clock between such steps.
 */
#include "EquipPanelsFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "equip/model/EquipModel.h"
#include "equip/xilian/EquipXiLianPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"


namespace {
const std::string kWin = "UIRoot/Center/EquipXiLianPanel/Window/";

class EquipXiLianTest : public EquipPanelsTest {
protected:
    EquipXiLianTest() {
        AddRow(2001, 5, 1); // orange
        AddRow(2002, 6, 1); // red
        // With these prices the panel shows 50 while the day's count is 0, and MAX once it reaches
        // 3.
        AddPrices(1, 3, 100, 50);
    }
    // Lines count from 1, and 0 means none is chosen. The first attribute is not an extra line, so
    // these four attributes give three lines: codes 2, 3 and 9.
    std::shared_ptr<EquipVo> Orange(int line, int times = 0) {
        auto vo = BagPiece(31, 2001);
        vo->attributes = {{35, 100}, {2, 40}, {3, 30}, {9, 20}};
        vo->xilianIndex = line;
        vo->xilianTimes = times;
        return vo;
    }
    // Returns null when the panel did not open, hence the asserts in the callers. The frame passes
    // before anything is read or clicked.
    EquipXiLianPanel* Open1056(std::shared_ptr<EquipVo> vo) {
        auto* p = Open<EquipXiLianPanel>(PANEL_ID::EquipXiLianPanel);
        if (p) p->Create(std::move(vo), 0);
        Frame();
        return p;
    }
    // The confirm dialog the panel manager shows, pressed OK.
    bool PressConfirmOK() { return Click("UIRoot/Center/ConfirmPanel/Window/btnOK"); }
};

TEST_F(EquipXiLianTest, ChoosingALineAsksFirstThenSendsIt) {
    ASSERT_TRUE(Open1056(Orange(0)));
    // With no line chosen, both buttons end at the same tip and nothing is sent.
    ASSERT_TRUE(Click(kWin + "btnXiLian"));
    EXPECT_EQ(LastTip(), "请先选择需要洗炼的词条");
    ASSERT_TRUE(Click(kWin + "btnReset"));
    EXPECT_EQ(LastTip(), "请先选择需要洗炼的词条");
    EXPECT_TRUE(Sent(267).empty());
    ASSERT_TRUE(Click(kWin + "btnChoose1"));
    EXPECT_TRUE(Sent(267).empty()); // only after the confirm
    ASSERT_TRUE(PressConfirmOK());
    const auto sent = Sent(267);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["xilianIndex"], 2);
    EXPECT_EQ(sent[0]["equipIndex"], 31);
}

TEST_F(EquipXiLianTest, ExtraLinesShowTheIconOfTheirAttributeKind) {
    auto vo = Orange(0);
    vo->equipTemlateId = 2002; // red: four extra lines
    vo->attributes.push_back({39, 5}); // a code without a kind keeps the bare prefix
    EquipXiLianPanel* p = Open1056(vo);
    ASSERT_TRUE(p);
    // Icons follow the attributes from the second one on: codes 2, 3 and 9, then the added 39.
    const char* expected[] = {"shuxing_lan_minjie", "shuxing_lan_zhili", "shuxing_lan_fagong", "shuxing_lan_"};
    ASSERT_EQ(p->citiaoIcon.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(p->citiaoIcon[k].Get());
        EXPECT_EQ(p->citiaoIcon[k]->spriteName(), expected[k]);
    }
}

TEST_F(EquipXiLianTest, RefineSendsOnceWithinHalfASecond) {
    ASSERT_TRUE(Open1056(Orange(2)));
    EXPECT_EQ(Text(kWin + "txtPriceXiLian"), "50");
    EXPECT_TRUE(Active(kWin + "btnChoose1/imgXiLianZhongWenZi1"));
    EXPECT_FALSE(Active(kWin + "btnChoose0/imgXiLianWenZi0"));
    ASSERT_TRUE(Click(kWin + "btnXiLian"));
    // No time has passed since the first click, so this one must add no request, sound or report.
    Click(kWin + "btnXiLian");
    auto sent = Sent(267);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 3);
    EXPECT_EQ(sent[0]["xilianIndex"], 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"30_EquipXiLian"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].coin, "3");
    // Spending is reported as a negative amount, here the price of 50.
    EXPECT_EQ(reports[0].amount, -50);
    Advance(0.6);
    ASSERT_TRUE(Click(kWin + "btnXiLian"));
    EXPECT_EQ(Sent(267).size(), 2u);
    // Every redraw after a refine sweeps the chosen line.
    game().dataPool->UpdateModels(R"({"pd":1097,"a":1})");
    EXPECT_TRUE(driver.Find(kWin + "btnChoose1/xiliansaoguang"));
}

TEST_F(EquipXiLianTest, RefineLimits) {
    struct Case {
        const char* name;
        int times;
        int today; // the day's count; past the table there is no price
        int rmb;
        const char* price;
        const char* tip; // nullptr: sent
        bool sent;
    };
    // Limits are tried on both sides: four refines done still allow another, five do not; 50
    // diamonds pay a price of 50, 49 do not. Past the price table the click is refused without a
    // tip.
    const Case cases[] = {
        {"fourth refine", 4, 0, 10000, "50", nullptr, true},
        {"fifth refine done", 5, 0, 10000, "50", "当前装备洗炼次数不足", false},
        {"no price row", 0, 3, 10000, "MAX", nullptr, false},
        {"diamonds at the price", 0, 0, 50, "50", nullptr, true},
        {"diamonds below the price", 0, 0, 49, "50", "钻石不足", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one fixture, so the last round's piece, tips and requests are dropped
        // first; a leftover request would spoil the count below.
        Model().items.clear();
        Model().xilianTimes = c.today;
        SetRmb(c.rmb);
        ui->tips.clear();
        session().ClearRequests();
        ASSERT_TRUE(Open1056(Orange(1, c.times)));
        EXPECT_EQ(Text(kWin + "txtPriceXiLian"), c.price);
        ASSERT_TRUE(Click(kWin + "btnXiLian"));
        EXPECT_EQ(Sent(267).size(), c.sent ? 1u : 0u);
        // The else still pairs with this if, because the gtest macros are built to be used in an
        // unbraced if.
        if (c.tip) EXPECT_EQ(LastTip(), c.tip);
        else EXPECT_TRUE(ui->tips.empty());
        ui->Destroy(PANEL_ID::EquipXiLianPanel);
        Advance(1);
    }
}

TEST_F(EquipXiLianTest, ResetWithExactlyAThousandDiamondsAfterTheConfirm) {
    SetRmb(1000);
    ASSERT_TRUE(Open1056(Orange(3)));
    EXPECT_EQ(Text(kWin + "txtPriceReset"), "1000");
    ASSERT_TRUE(Click(kWin + "btnReset"));
    EXPECT_TRUE(Sent(267).empty());
    ASSERT_TRUE(PressConfirmOK());
    const auto sent = Sent(267);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["xilianIndex"], 0);
    SetRmb(999);
    Advance(1); // the dialog has closed
    // One diamond short, the click gives the tip at once; with 1000 the same click led to the
    // confirm.
    ASSERT_TRUE(Click(kWin + "btnReset"));
    EXPECT_EQ(LastTip(), "钻石不足");
}

TEST_F(EquipXiLianTest, FourthLineButtonByQualityAndBadChosenLine) {
    auto orange = Orange(0);
    ASSERT_TRUE(Open1056(orange));
    EXPECT_TRUE(Active(kWin + "btnChoose2"));
    EXPECT_FALSE(Active(kWin + "btnChoose3"));
    ui->Destroy(PANEL_ID::EquipXiLianPanel);
    Advance(1);
    // The same piece turns red, and the panel is opened anew to draw it.
    orange->equipTemlateId = 2002;
    ASSERT_TRUE(Open1056(orange));
    EXPECT_TRUE(Active(kWin + "btnChoose3"));
    ui->Destroy(PANEL_ID::EquipXiLianPanel);
    Advance(1);
    // A line the piece does not have is drawn and treated as no line chosen.
    for (int bad : {5, -1, 4}) {
        SCOPED_TRACE(bad);
        orange->xilianIndex = bad;
        ASSERT_TRUE(Open1056(orange));
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(Active(kWin + "btnChoose" + std::to_string(i) + "/imgXiLianZhongWenZi" + std::to_string(i)));
        ASSERT_TRUE(Click(kWin + "btnXiLian"));
        EXPECT_EQ(LastTip(), "请先选择需要洗炼的词条");
        ui->Destroy(PANEL_ID::EquipXiLianPanel);
        Advance(1);
    }
}

TEST_F(EquipXiLianTest, APieceGoneKeepsTheDrawingAndSendsNothing) {
    ASSERT_TRUE(Open1056(Orange(2)));
    // The piece must leave the model before the message arrives, so that the redraw finds it gone.
    Model().items.clear(); // smelted meanwhile
    game().dataPool->UpdateModels(R"({"pd":1007,"a":1,"b":[]})");
    EXPECT_EQ(Text(kWin + "txtPriceXiLian"), "50");
    ASSERT_TRUE(Click(kWin + "btnXiLian"));
    EXPECT_TRUE(Sent(267).empty());
}

} // namespace

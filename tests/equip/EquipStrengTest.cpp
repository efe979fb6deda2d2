/*
 * Covers strengthening and locking from the single-piece panel: the prices shown, the requests
 * sent, the tips, sounds and spending reports, and the red dots. A typical test adds price rows,
 * sets gold and level, puts a piece into the bag, opens the panel through Open1050 and clicks its
 * buttons. Loops over cases share one scene, so each round destroys the panel, lets time pass and
 * empties the bag before the next.
 */
#include "EquipPanelsFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "equip/model/EquipModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "equip/cells/EquipBodyCell.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/info/EquipStrengCost.h"
#include "equip/model/EquipJianDingModel.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticEquipPool.h"

namespace {
const std::string kPanel = "UIRoot/Center/EquipInfoOnePanel/Window/buttons/";

class EquipStrengTest : public EquipPanelsTest {
protected:
    EquipStrengTest() { AddRow(1001, 5, 7); }
    // Without a hero the panel treats the piece as unworn. The data is handed over before the
    // frame runs, and a panel that failed to open comes back as null for the caller to assert on.
    EquipInfoOnePanel* Open1050(std::shared_ptr<EquipVo> vo, std::optional<EquipHeroSource::Hero> hero = {}) {
        auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
        if (p) p->Create(std::move(hero), std::move(vo), false);
        Frame();
        return p;
    }
};

// The piece is at level 10 and the role at 15, so at most five levels are possible. With 450 gold
// at 100 each, levels 11 to 14 cost 400 and are requested as 4; level 15 would bring the sum to
// 500, which is the preview. With the discount each level costs 90, and all five come to exactly
// 450, so gold equal to the price is enough.
TEST_F(EquipStrengTest, ToTheLimitChargesTheLevelsItAsksFor) {
    struct Case {
        const char* name;
        bool discount;
        long long gold;
        bool missingRow;
        const char* preview; // includes the first level the gold cannot pay
        int level;
        long long report;
    };
    const Case cases[] = {
        {"no discount", false, 450, false, "500", 4, -400},
        {"discount", true, 450, false, "450", 5, -450},
        // Even no affordable level is asked for: the server answers, the client does not refuse.
        {"gold 50", false, 50, false, "100", 0, 0},
        {"missing row", false, 450, true, "400", 5, -400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPrices();
        AddPrices(11, 15, 100);
        if (c.missingRow) {
            auto& rows = tables.staticEquipStrengPool->datapool;
            // Prices are found by level and not by place: without row 13 the other four levels
            // cost 400, which 450 gold covers, and the request still asks for 5.
            rows.erase(rows.begin() + 2); // level 13 costs nothing and still counts
        }
        discount = c.discount;
        SetGold(c.gold);
        SetLevel(15);
        // The recorders belong to the fixture and would otherwise still hold the previous case,
        // which breaks the checks for exactly one request and one report.
        ui->tips.clear();
        sounds.clear();
        reports.clear();
        session().ClearRequests();
        auto vo = BagPiece(7, 1001, 10);
        ASSERT_TRUE(Open1050(vo));
        EXPECT_EQ(Text(kPanel + "txtNeedGoldYiJian"), c.preview);
        ASSERT_TRUE(Click(kPanel + "btnYiJian"));
        const auto sent = Sent(106);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["equipIndex"], 7);
        EXPECT_EQ(sent[0]["heroIndex"], 0);
        EXPECT_EQ(sent[0]["level"], c.level);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].amount, c.report);
        // The balance reported is the gold before the charge, not what remains after it.
        EXPECT_EQ(reports[0].balance, c.gold);
        EXPECT_EQ(sounds, std::vector<std::string>{"10_YiJianStrengthen"});
        EXPECT_TRUE(ui->tips.empty());
        EXPECT_TRUE(driver.Find("UIRoot/Center/EquipInfoOnePanel/Window/cell/container/containerInside/shengjitexiao"));
        ui->Destroy(PANEL_ID::EquipInfoOnePanel);
        // Time has to pass so that the destroyed panel is gone before the next round opens the
        // same id.
        Advance(1);
        Model().items.clear();
    }
}

TEST_F(EquipStrengTest, OneLevelChecksGoldBeforeTheRoleLevel) {
    AddPrices(1, 60, 100);
    struct Case {
        int streng;
        long long gold;
        const char* oneTip;
        const char* limitTip;
    };
    // The piece stands at the role level of 50 and the next level costs 100. With 50 gold both
    // conditions fail: the single step complains about gold, the button for the limit about the
    // level. With 5000 gold only the level is left, so both show the same tip.
    for (const Case& c : {Case{50, 50, "金币不足", "装备强化等级不能超过角色等级"},
                          Case{50, 5000, "装备强化等级不能超过角色等级", "装备强化等级不能超过角色等级"}}) {
        SetGold(c.gold);
        auto vo = BagPiece(8, 1001, c.streng);
        ASSERT_TRUE(Open1050(vo));
        ASSERT_TRUE(Click(kPanel + "btnStreng"));
        EXPECT_EQ(LastTip(), c.oneTip);
        ASSERT_TRUE(Click(kPanel + "btnYiJian"));
        EXPECT_EQ(LastTip(), c.limitTip);
        EXPECT_TRUE(Sent(106).empty());
        ui->Destroy(PANEL_ID::EquipInfoOnePanel);
        Advance(1);
        Model().items.clear();
    }
}

TEST_F(EquipStrengTest, OneLevelSendsOneStepAndReportsTheDiscountedPrice) {
    ClearPrices();
    // An uneven price makes the rounding visible: nine tenths of 1005 is 904.5, and both the label
    // and the report must drop the fraction and give 904.
    AddPrices(1, 1, 1005);
    discount = true;
    SetGold(2000);
    auto vo = BagPiece(9, 1001, 0);
    ASSERT_TRUE(Open1050(vo));
    EXPECT_EQ(Text(kPanel + "txtNeedGold"), "904");
    EXPECT_TRUE(Active(kPanel + "groupSale"));
    ASSERT_TRUE(Click(kPanel + "btnStreng"));
    const auto sent = Sent(106);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["level"], 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].trade, "强化装备");
    EXPECT_EQ(reports[0].amount, -904);
    EXPECT_EQ(sounds, std::vector<std::string>{"39_EquipmentStrengthen"});
    // The strengthen effect stands beside the cell's icon.
    EXPECT_TRUE(driver.Find("UIRoot/Center/EquipInfoOnePanel/Window/cell/container/containerInside/shengjitexiao"));
}

TEST_F(EquipStrengTest, StrengthenLockedPieceSendsNothingAndSaysNothing) {
    AddPrices(1, 60, 100);
    auto vo = BagPiece(10, 1001, 3);
    vo->strengSuo = true;
    ASSERT_TRUE(Open1050(vo));
    // The dot is hidden although gold and level would allow a step; the lock alone decides.
    EXPECT_FALSE(Active(kPanel + "btnStreng/redpoint"));
    ASSERT_TRUE(Click(kPanel + "btnStreng"));
    ASSERT_TRUE(Click(kPanel + "btnYiJian"));
    EXPECT_TRUE(Sent(106).empty());
    EXPECT_TRUE(ui->tips.empty());
}

TEST_F(EquipStrengTest, RedDotRuleOfThePanelAndOfTheBodySlot) {
    // The two rules differ only when the gold equals the price: at 100 against 100 the panel shows
    // its dot and the body slot does not, because the slot asks for strictly more. A missing row
    // for the next level hides both, even with 5000 gold.
    struct Case {
        const char* name;
        int streng;
        long long gold;
        bool locked;
        bool row;
        bool panel, body;
    };
    const Case cases[] = {
        {"gold above the price", 3, 101, false, true, true, true},
        {"gold equals the price", 3, 100, false, true, true, false},
        {"at the role level", 50, 5000, false, true, false, false},
        {"strengthen-locked", 3, 5000, true, true, false, false},
        {"no row for the next level", 3, 5000, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPrices();
        if (c.row) AddPrices(1, 60, 100);
        SetGold(c.gold);
        auto vo = Piece(11, 1001, c.streng);
        vo->strengSuo = c.locked;
        // The 50 passed here has to match the role level set by the fixture, since the drawn dots
        // below take theirs from the scene.
        EXPECT_EQ(EquipStrengCost::PanelDot(*vo, 50, c.gold), c.panel);
        EXPECT_EQ(EquipStrengCost::BodyDot(*vo, 50, c.gold), c.body);
        // The drawn dots follow the same rule.
        Model().items = {vo};
        ASSERT_TRUE(Open1050(vo));
        EXPECT_EQ(Active(kPanel + "btnStreng/redpoint"), c.panel);
        ui->Destroy(PANEL_ID::EquipInfoOnePanel);
        Advance(1);
        plat::GameObject* go = runtime().Create("Slot");
        plat::GameObject* dot = runtime().Create("dot", go);
        // A bare cell with only the fields this check needs: the dot to switch, and position 7,
        // which is the wear type of row 1001.
        auto* cell = go->AddComponent<EquipBodyCell>();
        cell->redPoint = plat::Ref<plat::GameObject>(dot);
        cell->pos = 7;
        cell->Create(vo, std::nullopt, true);
        EXPECT_EQ(dot->activeSelf(), c.body);
        runtime().Destroy(go);
        Frame();
    }
}

TEST_F(EquipStrengTest, LockingAWaitingAppraisedTwoHandedPieceTakesItIntoTheBagFirst) {
    AddRow(1009, 5, 9);
    // The piece is put into the appraisal list alone and not into the bag, so a lock request for
    // it is of use only after it has been taken over.
    auto vo = Piece(12, 1009);
    game().dataPool->equipJianDingModel->items = {vo};
    ASSERT_TRUE(Open1050(vo));
    ASSERT_TRUE(Click(kPanel + "btnLock"));
    const auto ids = session().PktIds();
    // The order matters: 105 with operate 2 takes the piece, and 239 then locks it by index.
    ASSERT_EQ(ids, (std::vector<int>{105, 239}));
    const auto jd = Sent(105);
    // The piece is of kind 9, but the request names the main hand, 7.
    EXPECT_EQ(jd[0]["wareType"], 7);
    EXPECT_EQ(jd[0]["operate"], 2);
    EXPECT_EQ(Sent(239)[0]["equipIndex"], 12);
    EXPECT_EQ(LastTip(), "装备上锁成功，已自动放入背包！");
}

TEST_F(EquipStrengTest, StrengthenLockOpensPastStageSevenHundred) {
    auto vo = BagPiece(13, 1001);
    // The boundary is exclusive: 1300 is refused with a tip and no request, 1301 is accepted. The
    // level is read at the click, so the open panel need not be opened again.
    guajiLevel = 1300;
    ASSERT_TRUE(Open1050(vo));
    ASSERT_TRUE(Click(kPanel + "btnQiangHuaLock"));
    EXPECT_EQ(LastTip(), "通关7-100解锁装备强化锁");
    EXPECT_TRUE(Sent(291).empty());
    guajiLevel = 1301;
    ASSERT_TRUE(Click(kPanel + "btnQiangHuaLock"));
    EXPECT_EQ(LastTip(), "装备强化已上锁");
    ASSERT_EQ(Sent(291).size(), 1u);
    EXPECT_EQ(Sent(291)[0]["equipIndex"], 13);
}

TEST_F(EquipStrengTest, HeroIndexOnlyWhenTheHeroWearsThePiece) {
    AddPrices(1, 60, 100);
    auto worn = Piece(14, 1001, 1);
    auto& hero = AddHero(77, {worn});
    // The hero is copied into the optional; what counts is that its list holds this very piece.
    ASSERT_TRUE(Open1050(worn, hero));
    EXPECT_TRUE(Active(kPanel + "btnXieXia"));
    EXPECT_FALSE(Active(kPanel + "btnZb"));
    ASSERT_TRUE(Click(kPanel + "btnStreng"));
    EXPECT_EQ(Sent(106)[0]["heroIndex"], 77);
    ui->Destroy(PANEL_ID::EquipInfoOnePanel);
    Advance(1);
    // From the bag: no wear buttons, and the requests carry 0.
    session().ClearRequests();
    auto bag = BagPiece(15, 1001, 1);
    ASSERT_TRUE(Open1050(bag));
    // Without a hero there is nobody to wear the piece or take it off, so both buttons stay
    // hidden.
    EXPECT_FALSE(Active(kPanel + "btnXieXia"));
    EXPECT_FALSE(Active(kPanel + "btnZb"));
    ASSERT_TRUE(Click(kPanel + "btnLock"));
    EXPECT_EQ(Sent(239)[0]["heroIndex"], 0);
}

} // namespace

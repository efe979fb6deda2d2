/*
 * Drives the appraisal result panel with bag messages and frames, and checks the order of the
 * shown pieces, the gained value and what the smelting list receives on closing. The static flag
 * RongLianEquip::ShowEquip ties the two views together: it is false while the results are open, so
 * the list stands still, and true again once the panel is gone. A last test covers the panel that
 * names the set pieces of a position.
 */
#include "ForgeFixture.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "equip/forge/EquipRongLianPanel.h"
#include "equip/forge/JianDingResultBar.h"
#include "equip/forge/JianDingResultPanel.h"
#include "equip/forge/JianDingTaoZhuangListPanel.h"
#include "equip/forge/RongLianEquip.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/model/EquipModel.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

namespace {

class JianDingResultTest : public ForgeTest {
protected:
    JianDingResultTest() {
        Cost(10, 90);
        // 403 is the one row with a set, 401 and 402 differ in level alone, and 404 has the
        // highest level but the lowest quality, so sorting by level first would give another
        // order.
        Row(401, 1, 6, 0, 30);  // red
        Row(402, 1, 6, 0, 40);  // red, higher level
        Row(403, 1, 5, 8, 10);  // orange set piece
        Row(404, 1, 2, 0, 50);  // green
    }
    JianDingResultPanel* OpenResult() { return Open<JianDingResultPanel>(PANEL_ID::JianDingResultPanel); }
    // Skips empty cells, so a part-filled row gives a shorter list; the row must already have been
    // created.
    std::vector<int32_t> RowTemplates(const JianDingResultPanel& panel, size_t row) {
        std::vector<int32_t> out;
        for (const auto& p : panel.rows[row]->GetComponent<JianDingResultBar>()->pieces)
            if (p) out.push_back(p->equipTemlateId);
        return out;
    }
};

TEST_F(JianDingResultTest, RowsArriveOneAFrameMostValuableFirst) {
    JianDingResultPanel* panel = OpenResult();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->btnCloseBg->activeSelf());
    EXPECT_FALSE(RongLianEquip::ShowEquip);
    std::vector<nlohmann::json> pieces;
    const int32_t templates[] = {404, 401, 402, 403};
    // Twelve pieces, three of each template, make rows of 5, 5 and 2.
    for (int i = 0; i < 12; ++i) pieces.push_back(Piece(100 + i, templates[i % 4]));
    Bag(pieces);
    EXPECT_TRUE(panel->btnCloseBg->activeSelf());
    EXPECT_EQ(panel->rewardGroup->height(), 430);
    EXPECT_EQ(panel->rows.size(), 1u);
    Frame();
    EXPECT_EQ(panel->rows.size(), 2u);
    Frame();
    ASSERT_EQ(panel->rows.size(), 3u);
    Frame();
    EXPECT_EQ(panel->rows.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(panel->rows[i]->localPosition().y, -105.0f * float(i));
    // Set pieces, then the higher quality, then the higher level.
    EXPECT_EQ(RowTemplates(*panel, 0), (std::vector<int32_t>{403, 403, 403, 402, 402}));
    EXPECT_EQ(RowTemplates(*panel, 1), (std::vector<int32_t>{402, 401, 401, 401, 404}));
    EXPECT_EQ(RowTemplates(*panel, 2), (std::vector<int32_t>{404, 404}));
}

TEST_F(JianDingResultTest, TheGainedValueCountsTheAppraisalsTheServerMade) {
    // With 10000 before and 1500 after, 500 is 1500 - 10000 + 100 × 90: a hundred appraisals are
    // counted, though 10000 would pay for 111. At a cost of 0 the plain difference is left.
    EXPECT_EQ(JianDingResultPanel::Gained(10000, 90, 1500), 500);
    EXPECT_EQ(JianDingResultPanel::Gained(10000, 0, 1500), -8500);
    EXPECT_EQ(JianDingResultPanel::Gained(450, 90, 100), 100); // five appraisals: 450 - 450 + 100

    RongLian(10000);
    // Opened between the two balances, so 10000 is the value before and 1500 the one after.
    JianDingResultPanel* panel = OpenResult();
    RongLian(1500);
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_ROLE_INFO, {});
    EXPECT_EQ(panel->txtRongLian->text(), "500");
}

TEST_F(JianDingResultTest, OnlyAddedPiecesCountAndClosingHandsTheLastChangeToTheList) {
    Bag({Piece(1, 404)});
    auto* page = Open<EquipRongLianPanel>(PANEL_ID::EquipRongLianPanel);
    RongLianEquip* list = page->gameObject()->Find("ShowRongLianGroup")->GetComponent<RongLianEquip>();
    ASSERT_EQ(list->allEquips.size(), 1u);
    JianDingResultPanel* panel = OpenResult();

    Receive({{"pd", EquipModel::kPd}, {"a", 1}, {"b", {Piece(1, 404)}}}); // an update only
    Frame();
    EXPECT_TRUE(panel->rows.empty());
    EXPECT_TRUE(panel->sendResult.empty());
    EXPECT_FALSE(panel->btnCloseBg->activeSelf());

    Bag({Piece(2, 401)});
    Bag({Piece(3, 402), Piece(4, 403)});
    Frame();
    EXPECT_EQ(list->allEquips.size(), 1u); // the list waits while the results show
    // One row with two pieces: the second message replaced the result of the first, so piece 2 is
    // not shown.
    ASSERT_EQ(panel->rows.size(), 1u);
    EXPECT_EQ(RowTemplates(*panel, 0), (std::vector<int32_t>{403, 402}));

    ui->Destroy(PANEL_ID::JianDingResultPanel);
    Frame();
    EXPECT_TRUE(RongLianEquip::ShowEquip);
    // Only the last change is replayed.
    ASSERT_EQ(list->allEquips.size(), 3u);
    EXPECT_EQ(list->allEquips[0]->index, 4);
    EXPECT_EQ(list->allEquips[1]->index, 3);
}

TEST_F(JianDingResultTest, TheSetListNamesThePositionsSetPiecesInTheRebirthColour) {
    ForgeHooks::hooks.mainRoleLevel = [] { return std::optional<int>(12); };
    Row(501, 6, 5, 9, 10);
    Row(502, 6, 5, 9, 15);
    auto* list = Open<JianDingTaoZhuangListPanel>(PANEL_ID::JianDingTaoZhuangListPanel);
    ASSERT_NE(list, nullptr);
    list->Create(6);
    EXPECT_EQ(list->txtTaoZhuangName->text(), "装备501(戒指)\n装备502(戒指)\n");
    EXPECT_EQ(list->txtTaoZhuangName->color(), AITool::GetRareColor(5));
    // Position 2 has no set row here: 403 is in set 8 but belongs to position 1.
    list->Create(2);
    EXPECT_EQ(list->txtTaoZhuangName->text(), "");
    zhuanshen = 5;
    list->Create(6); // the rows of another tier: none
    EXPECT_EQ(list->txtTaoZhuangName->text(), "");
    EXPECT_EQ(list->txtTaoZhuangName->color(), AITool::GetRareColor(7));
}

} // namespace

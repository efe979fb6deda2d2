/*
 * Tests the super museum panel, where copies of figures are fed for experience. The constructor
 * makes the figures known, then sends eight rebirths and museum level 5, which the tests expect
 * before the panel opens. Copies come from the bag into the model's feed list, are shown in cells,
 * and move into itemSelectVos by a tap on a cell or by the one-click button; the feed button sends
 * the choice as one pd 263 request. The role's level and bond points limit what can be chosen, and
 * SetRole changes them while the panel is open.
 */
#include <gtest/gtest.h>

#include "WaxMuseumFixture.h"
#include "herocraft/waxmuseum/LaXiangGuanPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangPerfectBar.h"
#include "herocraft/waxmuseum/LaXiangPerfectCell.h"
#include "herocraft/waxmuseum/LaXiangPerfectPanel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using nlohmann::json;
constexpr const char* kPf = "UIRoot/Center/LaXiangPerfectPanel/Window/";

class WaxMuseumPerfectTest : public WaxMuseumTest {
protected:
    // Figures 501 (item colour 3: 15 exp), 502 (colour 4: 125), 503 (colour 5: 1000), all known;
    // the museum at level 5 with 100 experience per level.
    WaxMuseumPerfectTest() {
        AddFigure(501, 4);
        AddFigure(502, 5);
        AddFigure(503, 6);
        // Rows from 0 to 199, far above the levels reached here, so a missing row does not cut an
        // experience sum short.
        AddLevels(0, 200, 100);
        ReceiveFigures({Figure(501), Figure(502), Figure(503)});
        // The manager's unlock gate reads this count, so it has to be set before a test opens the
        // panel.
        SetZhuanShen(8);
        Receive(FuBen({{"level8", 5}, {"exp8", 0}}));
    }
    LaXiangPerfectPanel* OpenPerfect() { return Open<LaXiangPerfectPanel>(PANEL_ID::LaXiangPerfectPanel); }
    // Collects the cells row by row, five to a bar, and leaves out rows that have no bar at the
    // moment. The panel must be open, since the lookup is dereferenced unchecked.
    std::vector<LaXiangPerfectCell*> Cells() {
        std::vector<LaXiangPerfectCell*> out;
        auto* list = dynamic_cast<LaXiangPerfectPanel*>(ui->GetPanelById(PANEL_ID::LaXiangPerfectPanel)
                                                            ->GetComponent<LaXiangPerfectPanel>())
                         ->itemScroller.Get();
        for (int r = 0; r < int(list->datas.size()); ++r)
            if (auto* bar = dynamic_cast<LaXiangPerfectBar*>(list->GetBar(r)))
                for (auto* c : {bar->items0.Get(), bar->items1.Get(), bar->items2.Get(), bar->items3.Get(), bar->items4.Get()})
                    out.push_back(c);
        return out;
    }
    // The cell showing a copy of that item, the n-th one.
    LaXiangPerfectCell* CellOf(int32_t itemId, int n = 0) {
        // The countdown runs only on cells that match, because the tests before it stop the
        // others. With n at 1 the first matching copy is skipped and the second returned; with too
        // few copies the result is null.
        for (LaXiangPerfectCell* c : Cells())
            if (c->itemVo && c->itemVo->recordId == itemId && n-- == 0) return c;
        return nullptr;
    }
};

// The back key closes the super museum alone; the museum under it shows its own tab again, so
// the next tap on the super tab opens it anew.
TEST_F(WaxMuseumPerfectTest, AfterTheBackKeyClosesItTheMuseumsTabOpensItAgain) {
    const std::string board = "UIRoot/Center/LaXiangGuanPanel/Window/btnS2/";
    ASSERT_TRUE(Open<LaXiangGuanPanel>(PANEL_ID::LaXiangGuanPanel));
    Click(board + "tab2");
    Step();
    ASSERT_TRUE(IsOpen(PANEL_ID::LaXiangPerfectPanel));
    EXPECT_TRUE(ui->DestroyTopPanel());
    // The museum underneath needs a frame to take notice before its tabs are read.
    Advance(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::LaXiangPerfectPanel));
    ASSERT_TRUE(IsOpen(PANEL_ID::LaXiangGuanPanel));
    EXPECT_TRUE(Active(board + "tab1/select"));
    EXPECT_FALSE(Active(board + "tab2/select"));
    Click(board + "tab2");
    Step();
    EXPECT_TRUE(IsOpen(PANEL_ID::LaXiangPerfectPanel));
}

TEST_F(WaxMuseumPerfectTest, AnEmptyBagShowsTwentyEmptyCellsAndTheFeedDoesNothing) {
    auto* p = OpenPerfect();
    ASSERT_TRUE(p);
    // Four rows of five cells fill the panel even when there is nothing to feed, which gives the
    // twenty counted below.
    EXPECT_EQ(p->itemScroller->datas.size(), 4u);
    int empty = 0;
    for (LaXiangPerfectCell* c : Cells()) empty += c && !c->itemVo && !c->objShow->activeSelf();
    EXPECT_EQ(empty, 20);
    EXPECT_EQ(Text(std::string(kPf) + "head/txtLevel"), "Lv.5");
    Click(std::string(kPf) + "foot/btnXianJi");
    EXPECT_TRUE(Sent(263).empty());
    Click(std::string(kPf) + "btnInfo");
    Step();
    EXPECT_TRUE(IsOpen(PANEL_ID::LaXiangPerfectInfoPanel));
}

TEST_F(WaxMuseumPerfectTest, ACopyTheBondPointsCannotPayIsPutBack) {
    // One short of the 10000 bond points that a copy of a colour 6 hero costs.
    SetRole(100, 9999, 0, 0);
    Bag(ItemOf(503), 1);
    ASSERT_TRUE(OpenPerfect());
    LaXiangPerfectCell* c = CellOf(ItemOf(503));
    ASSERT_TRUE(c);
    c->BtnClick();
    EXPECT_EQ(LastTip(), "羁绊不足");
    // Both traces of the tap must be gone: the entry in the model's choice and the mark on the
    // cell.
    EXPECT_TRUE(model().itemSelectVos.empty());
    EXPECT_FALSE(c->selectImg->activeSelf());
}

TEST_F(WaxMuseumPerfectTest, AChoicePastTheMainRoleIsRefusedCopyByCopyAndReachingItIsTaken) {
    SetRole(6, 100000, 0, 0); // one level to go: 100 experience
    Bag(ItemOf(502), 1);
    Bag(ItemOf(501), 2);
    ASSERT_TRUE(OpenPerfect());
    // 125 experience lifts level 5 to 6: the main role's level, allowed.
    CellOf(ItemOf(502))->BtnClick();
    EXPECT_EQ(model().itemSelectVos.size(), 1u);
    EXPECT_EQ(Text(std::string(kPf) + "head/txtAddLevel"), "+1");
    // 15 more (140 in all) still ends at level 6; five more copies would pass it.
    CellOf(ItemOf(501))->BtnClick();
    EXPECT_EQ(model().itemSelectVos.size(), 2u);
    // Lowering the role to level 5 puts the next copy over the limit: 125 + 15 + 15 is 155
    // experience, which ends at level 6.
    SetRole(5, 100000, 0, 0);
    CellOf(ItemOf(501), 1)->BtnClick();
    EXPECT_EQ(LastTip(), "强化等级不能超过主角等级");
    // The refusal turns away the tapped copy alone; the two chosen under the higher role level
    // stay.
    EXPECT_EQ(model().itemSelectVos.size(), 2u);
}

TEST_F(WaxMuseumPerfectTest, FeedSendsEachItemOnceWithItsCount) {
    Bag(ItemOf(501), 3);
    Bag(ItemOf(502), 1);
    ASSERT_TRUE(OpenPerfect());
    // Equal copies have a cell each, so three taps need three different cells; tapping one cell
    // again would not add a copy.
    for (int n = 0; n < 3; ++n) CellOf(ItemOf(501), n)->BtnClick();
    CellOf(ItemOf(502))->BtnClick();
    Click(std::string(kPf) + "foot/btnXianJi");
    const auto sent = Sent(263);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 6);
    // The feed list walks the table from its last row: 502's copy first.
    EXPECT_EQ(sent[0]["items"], (json{ItemOf(501), ItemOf(502)}));
    // The two arrays run side by side: 3 belongs to 501 and 1 to 502.
    EXPECT_EQ(sent[0]["nums"], (json{3, 1}));
    // The choice is emptied by the tap itself, before the server has answered.
    EXPECT_TRUE(model().itemSelectVos.empty());
    // The answer that fits this feed: 3 × 15 + 125 is 170 experience, one level of 100 with 70
    // left over.
    Receive(FuBen({{"level8", 6}, {"exp8", 70}}));
    EXPECT_EQ(Text(std::string(kPf) + "head/txtLevel"), "Lv.6");
}

TEST_F(WaxMuseumPerfectTest, OneClickStopsBelowTheMainRole) {
    // The choice aims at one level below the role, so role level 7 lets the museum go from 5 to 6.
    SetRole(7, 100000, 0, 0);
    Bag(ItemOf(501), 20);
    ASSERT_TRUE(OpenPerfect());
    Click(std::string(kPf) + "foot/btnYiJian");
    // Level 5 to 6 takes 100: six copies of 15 fit, the seventh would pass it.
    EXPECT_EQ(model().itemSelectVos.size(), 6u);
    // After a choice the cancel button is shown, and a tap on it takes the whole choice back.
    EXPECT_TRUE(Active(std::string(kPf) + "foot/btnYiJianQuXiao"));
    Click(std::string(kPf) + "foot/btnYiJianQuXiao");
    EXPECT_TRUE(model().itemSelectVos.empty());
    // The museum at level 5 is already one below the role, so one click finds no room. Tapping a
    // cell by hand may still reach the role's own level.
    SetRole(6, 100000, 0, 0);
    Click(std::string(kPf) + "foot/btnYiJian");
    EXPECT_TRUE(model().itemSelectVos.empty());
}

TEST_F(WaxMuseumPerfectTest, ClosingEmptiesTheFeedList) {
    Bag(ItemOf(501), 2);
    ASSERT_TRUE(OpenPerfect());
    EXPECT_EQ(model().allItemVos.size(), 2u);
    ui->Destroy(PANEL_ID::LaXiangPerfectPanel);
    Step();
    EXPECT_TRUE(model().allItemVos.empty());
}

} // namespace

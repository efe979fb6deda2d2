/*
 * Checks the wax museum's board: the order of the figures, what each cell shows, the summed
 * attributes, the notice dots and the tabs unlocked by rebirths. Figures come from static rows
 * added in the fixture, while their stage, progress and level come from received records; copies
 * in the bag decide what can be activated or raised. Tests set up role, records and bag first,
 * open the board, then read widgets by path or through the cell of a figure.
 */
#include <gtest/gtest.h>

#include "WaxMuseumFixture.h"
#include "herocraft/waxmuseum/LaXiangBar.h"
#include "herocraft/waxmuseum/LaXiangCell.h"
#include "herocraft/waxmuseum/LaXiangGuanPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

namespace {

using nlohmann::json;
constexpr const char* kBoard = "UIRoot/Center/LaXiangGuanPanel/Window/";

class WaxMuseumBoardTest : public WaxMuseumTest {
protected:
    WaxMuseumBoardTest() {
        // Each attribute is an id, a base value and a growth per step. The figures are added out
        // of order, so a board sorted by template id cannot pass by accident.
        AddFigure(201, 4, {{35, 10, 1.5f}, {6, 100, 10}, {1, 5, 5}});
        AddFigure(205, 5, {{9, 1, 0}});
        AddFigure(203, 6);
        AddFigure(204, 4);
        StubPanel(1342);
        StubPanel(1343);
    }
    LaXiangGuanPanel* OpenBoard() { return Open<LaXiangGuanPanel>(PANEL_ID::LaXiangGuanPanel); }
    // The figures of the board's rows, in order.
    std::vector<int32_t> Shown() {
        // Reads the order from the model, not from the widgets, so it does not depend on which
        // cells are built.
        std::vector<int32_t> out;
        for (const StaticLaXiangVo* r : model().OrderedRows()) out.push_back(r->templateId);
        return out;
    }
    LaXiangCell* CellOf(int32_t templateId) {
        // Cells without a figure are skipped, and an id that no cell shows gives null.
        for (LaXiangCell* c : center->GetComponentsInChildren<LaXiangCell>())
            if (c->staticVo && c->staticVo->templateId == templateId) return c;
        return nullptr;
    }
};

TEST_F(WaxMuseumBoardTest, WithoutRecordsEveryFigureIsDarkInDescendingTemplateOrder) {
    ASSERT_TRUE(OpenBoard());
    // Colour plays no part: 203 has the highest colour, 6, and still comes third.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{205, 204, 203, 201}));
    for (int32_t id : {201, 203, 204, 205}) {
        LaXiangCell* c = CellOf(id);
        ASSERT_TRUE(c) << id;
        EXPECT_EQ(c->txtLevel->text(), "Lv.0");
        EXPECT_EQ(c->txtJie->text(), "+0");
        EXPECT_EQ(c->imgColor->color(), plat::Color::Black());
    }
    EXPECT_EQ(Text(std::string(kBoard) + "totals/t0/txtWuGong"), "+0");
    EXPECT_EQ(Text(std::string(kBoard) + "coin/txtCoin"), "1000");
}

TEST_F(WaxMuseumBoardTest, ActivatableFiguresLeadThenActiveOnesAndTotalsSumInSinglePrecision) {
    ReceiveFigures({Figure(201, 3, 2, 30, true), Figure(205, 1, 0, 5, true), Figure(204)});
    Bag(ItemOf(204), 1);
    ASSERT_TRUE(OpenBoard());
    // 204 is inactive but has a copy in the bag, so it leads. The active 205 and 201 follow by
    // descending id, and 203, with neither record nor copy, comes last.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{204, 205, 201, 203}));
    // 201: T = 0 + 1 + 2, progress 2: 10 + 1.5 x 5.
    EXPECT_EQ(Text(std::string(kBoard) + "totals/t0/txtWuGong"), "+17.5");
    // Figure 205 is at stage 1 with progress 0, so it adds just its base of 1. The +150 below is
    // 201's second attribute: 100 + 10 x 5.
    EXPECT_EQ(Text(std::string(kBoard) + "totals/t1/txtFaGong"), "+1");
    EXPECT_EQ(Text(std::string(kBoard) + "totals/t5/txtShengMing"), "+150");
    EXPECT_EQ(CellOf(201)->txtLevel->text(), "Lv.30");
    EXPECT_EQ(CellOf(201)->txtJie->text(), "+3");
    EXPECT_TRUE(Active(std::string(kBoard) + "tabLaXiangPt"));
}

TEST_F(WaxMuseumBoardTest, ACellRedrawsWhenAnyElementNamesItsFigure) {
    ASSERT_TRUE(OpenBoard());
    LaXiangCell* cell = CellOf(203);
    ASSERT_TRUE(cell);
    // Written straight into the model with no message, so the cell keeps its old text until Show
    // runs.
    model().laxiangs.push_back({203, 2, 0, 12, true});
    const json other = {{"laxiangs", {Figure(201)}}};
    cell->Show(EventParam(&other));
    EXPECT_EQ(cell->txtLevel->text(), "Lv.0");
    // The figure stands second in the list, so a check of the first element alone would miss it.
    // The level 12 comes from the model's record.
    const json named = {{"laxiangs", {Figure(201), Figure(203)}}};
    cell->Show(EventParam(&named));
    EXPECT_EQ(cell->txtLevel->text(), "Lv.12");
}

TEST_F(WaxMuseumBoardTest, AtSevenRebirthsTheSuperMuseumTabIsGreyAndRefused) {
    SetZhuanShen(7);
    ASSERT_TRUE(OpenBoard());
    EXPECT_TRUE(Active(std::string(kBoard) + "btnS2"));
    EXPECT_TRUE(Active(std::string(kBoard) + "btnS2/tab2/disable"));
    Click(std::string(kBoard) + "btnS2/tab2");
    EXPECT_EQ(LastTip(), "8转开启超级蜡像");
    // Creating the panel directly is refused too, with a different tip, so the limit does not rest
    // on the tab alone.
    EXPECT_FALSE(ui->Create(PANEL_ID::LaXiangPerfectPanel));
    EXPECT_EQ(LastTip(), "8转开放");
}

TEST_F(WaxMuseumBoardTest, AtEightRebirthsTheSecondTabOpensTheSuperMuseum) {
    SetZhuanShen(8);
    ASSERT_TRUE(OpenBoard());
    EXPECT_FALSE(Active(std::string(kBoard) + "btnS2/tab2/disable"));
    Click(std::string(kBoard) + "btnS2/tab2");
    Step();
    EXPECT_TRUE(IsOpen(PANEL_ID::LaXiangPerfectPanel));
    // The first tab leads back to the board by closing the super museum.
    Click(std::string(kBoard) + "btnS2/tab1");
    Step();
    EXPECT_FALSE(IsOpen(PANEL_ID::LaXiangPerfectPanel));
}

TEST_F(WaxMuseumBoardTest, BelowSevenRebirthsNoTabsShow) {
    SetZhuanShen(6);
    ASSERT_TRUE(OpenBoard());
    EXPECT_FALSE(Active(std::string(kBoard) + "btnS2"));
}

TEST_F(WaxMuseumBoardTest, AtTheLastStageACopyLightsNoDot) {
    ReceiveFigures({Figure(201, 15, 0, 300, true)});
    // Copies are in the bag for both halves of the test, so only the stage decides about the dot:
    // none at 15, one at 14.
    Bag(ItemOf(201), 2);
    ASSERT_TRUE(OpenBoard());
    EXPECT_FALSE(CellOf(201)->imgPt->activeSelf());
    EXPECT_FALSE(Active(std::string(kBoard) + "tabLaXiangPt"));
    // The board stays open here: the new record must update both the cell's dot and the tab's
    // without reopening.
    ReceiveFigures({Figure(201, 14, 0, 280, true)});
    EXPECT_TRUE(CellOf(201)->imgPt->activeSelf());
    EXPECT_TRUE(Active(std::string(kBoard) + "tabLaXiangPt"));
}

TEST_F(WaxMuseumBoardTest, ACellTapOpensTheFigureScreen) {
    ASSERT_TRUE(OpenBoard());
    Step(); // the rows' cells start
    LaXiangCell* cell = CellOf(205);
    ASSERT_TRUE(cell);
    testsupport::ClickListener(cell->gameObject());
    Step();
    EXPECT_TRUE(IsOpen(PANEL_ID::LaXiangInfoPanel));
}

} // namespace

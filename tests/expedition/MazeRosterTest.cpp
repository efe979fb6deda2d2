/*
 * Tests the panel where the player puts together the maze roster: the one-click choice, the rules
 * for saving and what happens when a hero disappears. The selection is the list shengjiSelectHeros
 * in the shared UI data, which the panel, its grid cells and these tests all use. Opening the
 * panel fills it from the saved roster, saving sends it as request 278 in its own order, and
 * closing empties it. It holds plain pointers to heroes owned by the hero model.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "expedition/maze/YuanZhengHeroChoosePanel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/ShengJiPackageHero.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using nlohmann::json;
constexpr const char* kWin = "UIRoot/Center/YuanZhengHeroChoosePanel/Window/";

class MazeRosterTest : public ExpeditionTest {
protected:
    YuanZhengHeroChoosePanel* OpenRoster() { return Open<YuanZhengHeroChoosePanel>(PANEL_ID::YuanZhengHeroChoosePanel); }
    // Returns a reference, so a test can change the selection behind the panel's back.
    std::vector<HeroVo*>& Selection() { return game().dataPool->uiData->shengjiSelectHeros; }
    // Finds the cell by the hero's index among the cells present in the grid. Cells without a hero
    // are passed over, and null means the hero is not shown.
    ShengJiPackageHero* GridCellOf(int32_t index) {
        for (auto* c : driver.Find(std::string(kWin) + "scroller")->GetComponentsInChildren<ShengJiPackageHero>(false))
            if (c->heroVo && c->heroVo->index == index) return c;
        return nullptr;
    }
};

TEST_F(MazeRosterTest, OneClickTakesEveryTemplateOnceMainFirstAndTheSaveSendsThem) {
    // Nine heroes with different templates join the main role, 101, which makes ten. None is a
    // duplicate, so the one-click takes them all.
    for (int i = 0; i < 9; ++i) AddHero(102 + i, 20002 + i, 500 + i);
    YuanZhengHeroChoosePanel* roster = OpenRoster();
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->scroller->datas.size(), 5u) << "ten heroes fill two of five rows";
    Click(std::string(kWin) + "btnXuanZe");
    ASSERT_EQ(Selection().size(), 10u);
    EXPECT_TRUE(Selection()[0]->isMainRole);
    Click(std::string(kWin) + "btnShengJi");
    ASSERT_EQ(Sent(278).size(), 1u);
    EXPECT_EQ(Sent(278)[0]["operate"], 1);
    EXPECT_EQ(Sent(278)[0]["heroIndexs"].size(), 10u);
    EXPECT_EQ(Sent(278)[0]["heroIndexs"][0], 101);
    // Ten of 18 is no obstacle to saving. Two tips follow each other, first that the roster is
    // saved and then that it is not full; the size is checked because the next line counts back
    // from the end.
    ASSERT_GE(ui->tips.size(), 2u);
    EXPECT_EQ(ui->tips[ui->tips.size() - 2], "配置已保存");
    EXPECT_EQ(LastTip(), "当前保存的阵容未满18人");
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::YuanZhengHeroChoosePanel));
    EXPECT_TRUE(Selection().empty());
}

TEST_F(MazeRosterTest, OfTwoCopiesTheStrongerIsTakenAndTheOtherRefused) {
    // Heroes 102 and 103 share a template, and the stronger one with 900 is taken. Behind the main
    // role the order goes by strength, so 104 with 9999 comes before 102.
    AddHero(102, 20002, 900);
    AddHero(103, 20002, 500);
    AddHero(104, 81000043, 9999);
    ASSERT_TRUE(OpenRoster());
    EXPECT_EQ(GridCellOf(104), nullptr) << "the special hero stays out of the grid";
    Click(std::string(kWin) + "btnXuanZe");
    ASSERT_EQ(Selection().size(), 3u);
    EXPECT_EQ(Selection()[1]->index, 104) << "but the one-click takes it";
    EXPECT_EQ(Selection()[2]->index, 102);
    ShengJiPackageHero* other = GridCellOf(103);
    ASSERT_TRUE(other);
    // Hero 102 already represents this template, so a tap on its weaker copy gives a tip instead
    // of adding it.
    other->ClickBtn(other->gameObject());
    EXPECT_EQ(LastTip(), "只能上阵不同的伙伴");
}

TEST_F(MazeRosterTest, TheSaveNeedsTheMainRole) {
    AddHero(102, 20002);
    Receive(Roster({100, 100}));
    ASSERT_TRUE(OpenRoster());
    ASSERT_EQ(Selection().size(), 2u) << "the saved roster is selected again";
    // The saved order puts the main role first, so this removes hero 101 directly from the shared
    // list. The save must then look at the list itself and refuse.
    Selection().erase(Selection().begin());
    Click(std::string(kWin) + "btnShengJi");
    EXPECT_EQ(LastTip(), "主角必须上阵");
    EXPECT_TRUE(Sent(278).empty());
    EXPECT_TRUE(IsOpen(PANEL_ID::YuanZhengHeroChoosePanel));
}

} // namespace

namespace {

TEST_F(MazeRosterTest, AHeroTheServerTakesAwayLeavesTheSelection) {
    AddHero(102, 20002);
    Receive(Roster({100, 100}));
    ASSERT_TRUE(OpenRoster());
    ASSERT_EQ(Selection().size(), 2u);
    auto& cells = game().dataPool->heroModel->cells;
    // The selection holds a plain pointer to this hero. The extra owner keeps the object alive
    // while the panel compares its selection with the model.
    std::shared_ptr<HeroVo> kept = cells.back(); // freed only after the check below
    cells.pop_back();
    // The event carries no data, so the panel has to work out from the model which selected heroes
    // are gone.
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_HERO_REMOVE, {});
    ASSERT_EQ(Selection().size(), 1u);
    EXPECT_EQ(Selection()[0]->index, 101);
}

TEST_F(MazeRosterTest, ARedrawOfTheGridKeepsItsScroll) {
    // With the main role this makes 37 heroes, which at five a row need eight rows. Removing one
    // leaves 36 and still eight rows, so the redraw gives no cause to move the list.
    for (int i = 0; i < 36; ++i) AddHero(102 + i, 20002 + i);
    YuanZhengHeroChoosePanel* roster = OpenRoster();
    ASSERT_TRUE(roster);
    EndlessScrollView* grid = roster->scroller.Get();
    ASSERT_EQ(grid->datas.size(), 8u);
    grid->MoveToOffset({0, -150});
    ASSERT_EQ(grid->panel->clipOffset().y, -150);
    auto& cells = game().dataPool->heroModel->cells;
    std::shared_ptr<HeroVo> kept = cells.back();
    cells.pop_back();
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_HERO_REMOVE, {});
    EXPECT_EQ(grid->datas.size(), 8u);
    EXPECT_EQ(grid->panel->clipOffset().y, -150);
}

} // namespace

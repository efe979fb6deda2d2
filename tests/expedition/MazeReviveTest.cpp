/*
 * Follows a revival in the maze from the choice of a fallen hero to the closing of the panel, and
 * checks the damage report beside it. The choice and the waiting state live in the statics
 * selectIndex and Reviving, not in the rows. A press on the button sends request 277 with operate
 * 7, and from then on one of two messages decides: a run message completes the revival, while a
 * refusal for 277 frees the button again. Once the run message has come, later results for 277
 * must have no effect.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "expedition/maze/YuanZhengDamageInfoPanel.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengHeroCell.h"
#include "expedition/maze/YuanZhengHeroSimpleCell.h"
#include "expedition/maze/YuanZhengReviveHeroBar.h"
#include "expedition/maze/YuanZhengRevivePanel.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/RenderBox.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using nlohmann::json;

class MazeReviveTest : public ExpeditionTest {
protected:
    void SetUp() override {
        // Counts the bar update events so that a test can tell whether the closing panel raised
        // one, and how often. The pair of fixture and number 3 is the listener's key.
        EventCenter::instance->AddListener(GameEventTypeDefine::YuanZhengEventBarUpdate,
                                           CallBackFunctionWithObject::Keyed(this, 3, [this](const EventParam&) { ++raised; }));
    }
    void TearDown() override {
        // Removal goes by the key, so an empty function with the same key will do. The listener
        // captures this fixture and has to be gone before the fixture is.
        EventCenter::instance->RemoveListener(GameEventTypeDefine::YuanZhengEventBarUpdate,
                                              CallBackFunctionWithObject::Keyed(this, 3, [](const EventParam&) {}));
    }
    // Collects the rows anew on each call and gives null past the last one. The tests ask again
    // after a tap, so they do not rely on a row surviving a redraw of the list.
    YuanZhengReviveHeroBar* Row(int i) {
        auto rows = driver.Find("UIRoot/Center/YuanZhengRevivePanel/Window/scroller")->GetComponentsInChildren<YuanZhengReviveHeroBar>(false);
        return i < int(rows.size()) ? rows[size_t(i)] : nullptr;
    }
    int raised = 0;
};

// Places 7 and 12 of the roster are heroes 108 and 113. Both must come before the sixteen living
// ones, which puts them in the first two cells of the first row.
TEST_F(MazeReviveTest, FallenFirstOneChoiceOneRequestAndTheAnswerFadesOut) {
    std::vector<int> hps(18, 100);
    hps[7] = 0;
    hps[12] = 0;
    Receive(Roster(hps));
    YuanZhengRevivePanel* p = Open<YuanZhengRevivePanel>(PANEL_ID::YuanZhengRevivePanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->scroller->datas.size(), 5u);
    YuanZhengReviveHeroBar* first = Row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(maze().HpOf(first->data.indexes[0]), 0);
    EXPECT_EQ(maze().HpOf(first->data.indexes[1]), 0);

    // The third cell holds a living hero, so the tap is refused and the choice stays at 0, which
    // means no hero is chosen.
    first->HeroClick(2);
    EXPECT_EQ(LastTip(), "只能复活阵亡的伙伴");
    EXPECT_EQ(YuanZhengRevivePanel::selectIndex, 0);
    first = Row(0);
    first->HeroClick(0);
    const int32_t chosen = first->data.indexes[0];
    EXPECT_EQ(YuanZhengRevivePanel::selectIndex, chosen);
    Row(0)->HeroClick(0);
    EXPECT_EQ(YuanZhengRevivePanel::selectIndex, 0) << "a second tap clears";
    Row(0)->HeroClick(0);

    // No revival has been requested yet, so this message must not be taken for its answer. Only
    // the revive panel, id 294, remains open.
    ReceiveRun(1, json::array());
    EXPECT_EQ(OpenIds(), std::vector<int>{294}) << "a run message before the revival changes nothing";

    Click("UIRoot/Center/YuanZhengRevivePanel/Window/btnRevive");
    // The second press falls while the answer is still awaited and must not send another request.
    Click("UIRoot/Center/YuanZhengRevivePanel/Window/btnRevive");
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 7);
    EXPECT_EQ(Sent(277)[0]["param"], chosen);

    ui->tips.clear();
    ReceiveRun(1, json::array());
    // The success tip comes with a short delay: it is absent after 0.05 seconds and present after
    // 0.15. The panel then closes and raises the bar update once, counted over the whole test.
    AdvanceTime(0.05);
    EXPECT_TRUE(ui->tips.empty());
    AdvanceTime(0.1);
    EXPECT_EQ(LastTip(), "复活成功");
    AdvanceTime(2);
    EXPECT_FALSE(IsOpen(PANEL_ID::YuanZhengRevivePanel));
    EXPECT_EQ(raised, 1);
}

TEST_F(MazeReviveTest, TheDamageReportShowsThePreviousGroupOnlyAfterAReset) {
    json m = Roster({100, 50});
    // In the roster message "e" holds the hit points of the current group and "f" those of the
    // previous one. Cell h1 is the second hero, so it shows 40 from "e" and not the 50 from the
    // main list.
    m["e"] = {80, 40};
    m["f"] = {0, 0};
    Receive(m);
    ReceiveRun(1, json::array(), {{"b", 0}});
    ASSERT_TRUE(Open<YuanZhengDamageInfoPanel>(PANEL_ID::YuanZhengDamageInfoPanel));
    const std::string win = "UIRoot/Center/YuanZhengDamageInfoPanel/Window/";
    EXPECT_FALSE(Active(win + "groupLast"));
    EXPECT_EQ(driver.Find(win + "groupNow/list/h1")->GetComponent<YuanZhengHeroSimpleCell>()->hp, 40);
    // With "b" and "f" of the run both at 1 the previous group appears. Its hero list stays hidden
    // because both of its hit points are 0, yet the group can still be chosen, with operate 8 and
    // param 1.
    ReceiveRun(1, json::array(), {{"b", 1}, {"f", 1}});
    EXPECT_TRUE(Active(win + "groupLast"));
    EXPECT_FALSE(Active(win + "groupLast/group1")) << "every previous hp at 0: no hero list";
    EXPECT_TRUE(Active(win + "groupNow/imgChoose"));
    Click(win + "groupLast/imgChoose0");
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 8);
    EXPECT_EQ(Sent(277)[0]["param"], 1);
}

} // namespace

namespace {

TEST_F(MazeReviveTest, ARefusedRevivalOpensTheChoiceAgain) {
    Receive(Roster({0, 100}));
    ASSERT_TRUE(Open<YuanZhengRevivePanel>(PANEL_ID::YuanZhengRevivePanel));
    Row(0)->HeroClick(0);
    Click("UIRoot/Center/YuanZhengRevivePanel/Window/btnRevive");
    // A result with "a" at 0 for request 277 is a refusal. It arrives before a run message, so the
    // panel goes back to waiting for a press.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", ""}, {"d", 277}});
    EXPECT_FALSE(YuanZhengRevivePanel::Reviving);
    AdvanceTime(1);
    EXPECT_TRUE(IsOpen(PANEL_ID::YuanZhengRevivePanel)) << "the refusal is no answer to fade on";
    // No hero is tapped again before this press. The second request shows that the choice itself
    // outlives the refusal.
    Click("UIRoot/Center/YuanZhengRevivePanel/Window/btnRevive");
    EXPECT_EQ(Sent(277).size(), 2u);
}

// A player picks by tapping the hero itself: the shared hero cell brings no tap area of its own.
TEST_F(MazeReviveTest, ATapOnAFallenHeroChoosesIt) {
    Receive(Roster({100, 0, 100}));
    ASSERT_TRUE(Open<YuanZhengRevivePanel>(PANEL_ID::YuanZhengRevivePanel));
    const std::string row = "UIRoot/Center/YuanZhengRevivePanel/Window/scroller/Anchor/0: YuanZhengReviveHeroBar/";
    Step(); // the rows start on the frame after the panel opens
    // Goes through the driver's tap instead of calling HeroClick, so the hero has to be reachable
    // on screen. The fallen hero 102 is sorted into the first cell, hero0, whose tick is numbered
    // from 1 as gou1.
    ASSERT_TRUE(driver.Tap(row + "hero0")) << driver.lastError();
    EXPECT_EQ(YuanZhengRevivePanel::selectIndex, 102);
    EXPECT_TRUE(Active(row + "gou1"));
    ASSERT_TRUE(driver.Tap(row + "hero1")) << driver.lastError();
    EXPECT_EQ(LastTip(), "只能复活阵亡的伙伴");
    EXPECT_EQ(YuanZhengRevivePanel::selectIndex, 102);
}

// The chosen hero's figure stands on its stage: it covers neither the title, nor the hint under
// it, nor the list of heroes, scrolled or not.
TEST_F(MazeReviveTest, TheChosenFigureStandsClearOfTheTitleTheHintAndTheList) {
    Receive(Roster({0, 100}));
    ASSERT_TRUE(Open<YuanZhengRevivePanel>(PANEL_ID::YuanZhengRevivePanel));
    Row(0)->HeroClick(0);
    Step();
    const std::string win = "UIRoot/Center/YuanZhengRevivePanel/Window/";
    plat::GameObject* stage = driver.Find(win + "heroGroup");
    ASSERT_TRUE(stage);
    std::vector<plat::SkeletonPlayer*> figures = stage->GetComponentsInChildren<plat::SkeletonPlayer>();
    ASSERT_EQ(figures.size(), 1u);
    // Measures the drawn figure itself, since a widget's rectangle would not show a pose that
    // sticks out of it.
    const plat::Rect figure = plat::FigureBounds(*figures[0], *figures[0]->gameObject());
    const plat::Rect floor = driver.Find(win + "heroGroup/stage")->GetComponent<plat::Widget>()->WorldRect();
    // Both rectangles lie along the axes, so two opposite corners inside the stage put the whole
    // figure inside.
    EXPECT_TRUE(floor.Contains({figure.x, figure.y}) && floor.Contains({figure.xMax(), figure.yMax()}))
        << "the figure keeps to its stage";
    for (const char* other : {"Title", "btnClose", "heroGroup/t"})
        EXPECT_FALSE(figure.Overlaps(driver.Find(win + other)->GetComponent<plat::Widget>()->WorldRect())) << other;
    // The clip rectangle is the visible window of the list, which stays put while the rows scroll.
    // Keeping the stage clear of it therefore covers each scroll position.
    const plat::Rect list = driver.Find(win + "scroller")->GetComponent<plat::UIPanel>()->WorldClipRect();
    EXPECT_FALSE(figure.Overlaps(list));
    EXPECT_FALSE(floor.Overlaps(list)) << "rows scrolled up stop under the stage";
}

// The run's other steps share request 277: once the run message has answered the revival, their
// results must not open the choice again.
TEST_F(MazeReviveTest, AResultAfterTheAnswerKeepsTheRevivalClosed) {
    Receive(Roster({0, 100}));
    ASSERT_TRUE(Open<YuanZhengRevivePanel>(PANEL_ID::YuanZhengRevivePanel));
    Row(0)->HeroClick(0);
    Click("UIRoot/Center/YuanZhengRevivePanel/Window/btnRevive");
    // The run message settles the revival. What follows is the result of another step that happens
    // to share the request number.
    ReceiveRun(1, json::array());
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 0}, {"c", "1|1|10"}, {"d", 277}});
    // Reviving must stay true until the panel is gone. Were it cleared here, the next press would
    // send a second revival during the closing.
    EXPECT_TRUE(YuanZhengRevivePanel::Reviving);
    Click("UIRoot/Center/YuanZhengRevivePanel/Window/btnRevive");
    EXPECT_EQ(Sent(277).size(), 1u);
    AdvanceTime(2);
    EXPECT_FALSE(IsOpen(PANEL_ID::YuanZhengRevivePanel));
}

} // namespace

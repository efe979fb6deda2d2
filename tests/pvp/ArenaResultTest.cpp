/*
 * Covers the three screens that show standing and outcome: the tier list, the result after an
 * arena battle and the season result. They share the tier table set up in the constructor and the
 * role's jjJifen, from which the current tier is found, so a test sets the points before it opens
 * or redraws a screen. The battle result also needs the points from before the fight, the drop
 * text and the battle record, which EndBattle hands over in the order the replay would. The
 * closing tests then follow the event and the claim that leave these screens.
 */
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/panels/DuanWeiCell.h"
#include "pvp/arena/panels/PVPDuanWeiInfoPanel.h"
#include "pvp/arena/panels/PVPPanel.h"
#include "pvp/arena/panels/PVPResultPanel.h"
#include "pvp/arena/panels/PVPSeasonResultPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/SelectGroup.h"

namespace {

using Requests = std::vector<std::pair<std::string, int>>;

class ArenaResultTest : public ArenaTest {
protected:
    // The ranges join without gaps and include both ends, so 999 and 1000 fall in different tiers.
    // Level 2 has two tiers, which lets a tab show more than one row.
    ArenaResultTest() {
        AddTier(0, 999, 1, "青铜");
        AddTier(1000, 1499, 2, "白银II", "3|0|80", "3|0|800#4|0|150");
        AddTier(1500, 1999, 2, "白银I");
        AddTier(2000, 99999, 6, "王者");
    }

    // Leaves out inactive cells, because the list can keep more cells than the chosen level has
    // tiers.
    std::vector<DuanWeiCell*> Cells(PVPDuanWeiInfoPanel* p) {
        std::vector<DuanWeiCell*> out;
        for (const auto& b : p->myScroller->bars)
            if (auto* c = dynamic_cast<DuanWeiCell*>(b.Get()); c && c->gameObject()->activeSelf()) out.push_back(c);
        return out;
    }

    // The replay's end of an arena record: its drop stored, 1008 opened and handed the heroes.
    PVPResultPanel* EndBattle(int winCamp, const std::string& drop, std::vector<BattleHero> heroes = {BattleHero{}}) {
        StubPanel(1003);
        // The replay panel lies open under the result, so the tests can check that closing the
        // result takes it along.
        ui->Create(PANEL_ID::BattlePanel2);
        // Stored before the result opens, as the panel takes its rewards from here and not from
        // the record.
        game().dataPool->tipData.param2 = drop;
        BattleModel record;
        record.battleType = 5;
        record.winCamp = winCamp;
        BattleResultArgs args;
        // The arguments point at a local record, which lives until this function returns. The two
        // frames below let the panel settle while it is still there.
        args.record = &record;
        args.role = std::move(heroes);
        plat::GameObject* go = ui->Create(PANEL_ID::PVPResultPanel);
        BattlePanel::resultHooks.fillPanel(PANEL_ID::PVPResultPanel, go, "ShowInfo", args);
        Frame();
        Frame();
        return go ? go->GetComponent<PVPResultPanel>() : nullptr;
    }
};

TEST_F(ArenaResultTest, TheTierListMarksTheOwnTierOnItsTab) {
    role().jjJifen = 0;
    auto* p = Open<PVPDuanWeiInfoPanel>(PANEL_ID::PVPDuanWeiInfoPanel);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->imgNow->activeSelf()) << "no marker with no points";
    // With no points the list starts on the top level, whose only tier here is the last one added.
    EXPECT_EQ(p->nowType, 6);
    ASSERT_EQ(Cells(p).size(), 1u);
    EXPECT_EQ(Cells(p)[0]->imgRankName->text(), "王者");

    role().jjJifen = 1000;
    // Tabs run from the highest level down: level 2 sits at index 6 - 2 = 4. The marker must stand
    // at the same x as that tab.
    p->radioGroup->BtnClick(p->radioGroup->selects[4]->gameObject());
    Frame();
    EXPECT_EQ(p->nowType, 2);
    ASSERT_TRUE(p->imgNow->activeSelf());
    EXPECT_EQ(p->imgNow->localPosition().x, p->radioGroup->selects[4]->gameObject()->localPosition().x)
        << "the tab at place 6 - level";
    const auto cells = Cells(p);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->txtJiFen->text(), "1500-1999") << "last row of the level first";
    EXPECT_EQ(cells[1]->txtJiFen->text(), "1000-1499");
    EXPECT_FALSE(cells[1]->groupYou->activeSelf()) << "points on the tier's start: its tier, but no own mark";
    EXPECT_EQ(cells[1]->drops[0]->itemType, 3);
    // Type 4 occurs just in the tier's second reward text, "3|0|800#4|0|150", so the cells draw
    // that one and not the "3|0|80" before it.
    EXPECT_EQ(cells[1]->drops[1]->itemType, 4);

    role().jjJifen = 1200;
    // Redraws the open panel with the new points. 1200 lies above the start of 1000-1499, so the
    // mark that was missing at exactly 1000 appears.
    p->Show();
    Frame();
    EXPECT_TRUE(Cells(p)[1]->groupYou->activeSelf());
}

TEST_F(ArenaResultTest, ATierWithoutATabHidesTheMarker) {
    // By the rule 6 - level this tier would be at index -3. The panel has to notice that and log
    // it instead of reading outside its tabs.
    AddTier(100000, 200000, 9, "超凡");
    role().jjJifen = 150000;
    auto* p = Open<PVPDuanWeiInfoPanel>(PANEL_ID::PVPDuanWeiInfoPanel);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->imgNow->activeSelf());
    EXPECT_TRUE(log.Contains("tier level 9 has no tab"));
}

TEST_F(ArenaResultTest, TheBattleResultFollowsTheRecordAndAddsTheCoins) {
    struct Case {
        // The last two cases have the same points and differ in winCamp alone: the win or fail
        // group follows the record, not the sign of the change. No change is written as +0 even
        // after a defeat.
        int before, after, winCamp;
        const char* text;
        bool win;
    } cases[] = {{1000, 1020, 1, "1020(+20)", true}, {1000, 988, 2, "988(-12)", false}, {1000, 1000, 1, "1000(+0)", true},
                 {1000, 1000, 2, "1000(+0)", false}};
    for (const Case& c : cases) {
        PVPPanel::lastJiFen = c.before;
        game().dataPool->lastPVPJifen = c.before;
        role().jjJifen = c.after;
        PVPResultPanel* p = EndBattle(c.winCamp, "4|0|30#4|0|20#14|1|1");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->txtJiFen->text(), c.text);
        EXPECT_EQ(p->groupWin->activeSelf(), c.win) << c.text;
        EXPECT_EQ(p->groupFail->activeSelf(), !c.win) << c.text;
        // 30 + 20 from the two entries of type 4; the entry of type 14 is not added.
        EXPECT_EQ(p->txtCoinNum->text(), "50");
        // The tier shown belongs to the points after the battle, so falling from 1000 to 988
        // already reads as the lower one.
        EXPECT_EQ(p->txtDuanWei->text(), c.after >= 1000 ? "白银II" : "青铜");
        EXPECT_TRUE(p->btnInfo->activeSelf());
        ui->Destroy(PANEL_ID::PVPResultPanel);
        Frame();
    }
    PVPResultPanel* p = EndBattle(1, "", {});
    EXPECT_FALSE(p->btnInfo->activeSelf()) << "no heroes, no damage statistics";
    EXPECT_EQ(p->txtCoinNum->text(), "0") << "no rewards keep the template's text";
}

TEST_F(ArenaResultTest, ClosingTheResultSoundsATierChangeOnce) {
    role().jjJifen = 990;
    PVPPanel* arena = OpenArena();
    ASSERT_TRUE(arena);
    int closes = 0;
    auto counter = CallBackFunctionWithObject::Keyed(this, 2, [&](const EventParam&) { ++closes; });
    EventCenter::instance->AddListener(GameEventTypeDefine::PVPResultPanelClose, counter);

    // The screen was opened at 990, in the first tier, and 1010 is in the next. The points rise
    // while it is open, so it has an older tier to compare with when the result closes.
    role().jjJifen = 1010;
    Receive(Arena());
    PVPResultPanel* p = EndBattle(1, "4|0|20");
    ASSERT_TRUE(p);
    Click(p->btnOK.Get());
    EXPECT_FALSE(IsOpen(PANEL_ID::PVPResultPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel2)) << "the replay closes with it";
    EXPECT_EQ(closes, 1);
    // Counts over the sounds collected so far. The second check therefore expects 1 again, the
    // sound of the first close, and not 0.
    auto upgrades = [&] {
        const auto s = Sounds();
        return std::count(s.begin(), s.end(), std::string("35_RankUpgrade"));
    };
    EXPECT_EQ(upgrades(), 1);

    p = EndBattle(1, "4|0|20");
    Click(p->btnOK.Get());
    EXPECT_EQ(upgrades(), 1) << "the same tier sounds nothing";
    EventCenter::instance->RemoveListener(GameEventTypeDefine::PVPResultPanelClose, counter);
}

TEST_F(ArenaResultTest, TheSeasonRewardRowIsCentredByItsWidth) {
    struct Case {
        const char* reward;
        int width, x;
        size_t icons;
    } cases[] = {{"3|0|500#4|0|100#1|0|9#5|301|2#4|0|50", 420, -210, 4}, {"3|0|500", 90, -45, 1}, {"14|1|1", 0, 0, 0}};
    for (const Case& c : cases) {
        role().jjJifen = 1200;
        // The old tier comes from lastJiFen in the message, where 2100 is in the top tier, and the
        // new one from the role's 1200.
        Receive(Arena({{"jjcReward", c.reward}, {"lastJiFen", 2100}}));
        auto* p = Open<PVPSeasonResultPanel>(PANEL_ID::PVPSeasonResultPanel);
        ASSERT_TRUE(p);
        plat::Widget* group = p->rewardGroup.Get();
        EXPECT_EQ(group->width(), c.width) << c.reward;
        EXPECT_EQ(group->gameObject()->localPosition().x, float(c.x)) << c.reward;
        EXPECT_EQ(group->gameObject()->GetComponentsInChildren<DropItem>().size(), c.icons);
        EXPECT_EQ(p->imgRankName0->text(), "王者");
        EXPECT_EQ(p->txtJiFen0->text(), "2100");
        EXPECT_EQ(p->imgRankName1->text(), "白银II");
        EXPECT_EQ(p->txtJiFen1->text(), "1200");
        // Drops what was sent while opening, so that the claim, operate 3, is the one request seen
        // after the click.
        session().ClearRequests();
        Click(p->btnGet.Get());
        EXPECT_EQ(ArenaSent(), (Requests{{"", 3}}));
        Frame();
        EXPECT_FALSE(IsOpen(PANEL_ID::PVPSeasonResultPanel));
    }
}

// Back on the results does what their one button does: the season's claim goes out, and the
// battle's OK closes the replay under it and tells the arena screen.
TEST_F(ArenaResultTest, BackOnTheResultsDoesWhatTheirButtonDoes) {
    Receive(Arena({{"jjcReward", "3|0|500"}, {"lastJiFen", 2100}}));
    ASSERT_TRUE(Open<PVPSeasonResultPanel>(PANEL_ID::PVPSeasonResultPanel));
    session().ClearRequests();
    EXPECT_TRUE(ui->DestroyTopPanel());
    Frame();
    EXPECT_EQ(ArenaSent(), (Requests{{"", 3}})) << "the claim";
    EXPECT_FALSE(IsOpen(PANEL_ID::PVPSeasonResultPanel));

    int closes = 0;
    auto counter = CallBackFunctionWithObject::Keyed(this, 3, [&](const EventParam&) { ++closes; });
    EventCenter::instance->AddListener(GameEventTypeDefine::PVPResultPanelClose, counter);
    ASSERT_TRUE(EndBattle(1, "4|0|20"));
    // A single back press has to run the same closing path as OK. Removing just the top panel
    // would leave the replay open and the event unsent.
    EXPECT_TRUE(ui->DestroyTopPanel());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::PVPResultPanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel2)) << "one press closes the replay with it";
    EXPECT_EQ(closes, 1);
    EventCenter::instance->RemoveListener(GameEventTypeDefine::PVPResultPanelClose, counter);
}

} // namespace

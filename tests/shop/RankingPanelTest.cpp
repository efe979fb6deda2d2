/*
 * Checks the ranking screen: which board it asks for, how the world and level-band choice is
 * stored, and how an answer is drawn. Opening the screen, changing tab or switching the world
 * choice sends a request with opcode 20, and the list stays hidden until a board of the current
 * tab's kind arrives. The tests click the real tabs, read the requests with Asked and feed answers
 * through Receive.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankingBar.h"
#include "shop/ranking/RankingBossBar.h"
#include "shop/ranking/RankingPanel.h"
#include "shop/ranking/RankingXueZhanBar.h"
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/args/RankingArgs.h"

namespace {

// The player's own entry has rank 0, meaning not on the board, so the row for the player has to
// show the marker instead of a place.
nlohmann::json Board(int kind, int rows) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= rows; ++i)
        list.push_back({{"rank", i}, {"roleId", "r" + std::to_string(i)}, {"templateId", 10001}, {"roleName", "name" + std::to_string(i)}});
    return {{"pd", Opcodes::RESPONSE_RANK},
            {"rankType", kind},
            {"meRank", {{"rank", 0}, {"roleId", "me"}, {"templateId", 10001}, {"roleName", "我"}}},
            {"roleList", list}};
}

class RankingPanelTest : public ShopTest {
protected:
    // Level 25 puts the player into 20-29 on the ordinary tabs and into 20-39 on tab 8.
    RankingPanelTest() { game().dataPool->roleVo.level = 25; }

    RankingPanel* OpenScreen() { return Open<RankingPanel>(PANEL_ID::RankingPanel); }
    // The ranking requests sent since the last call, as {rankId, rankType}.
    std::vector<std::pair<int, int>> Asked() {
        std::vector<std::pair<int, int>> out;
        for (const auto& r : Sent(20)) out.emplace_back(r["rankId"].get<int>(), r["rankType"].get<int>());
        // Clearing here makes each call report just the new requests, so a test can check one
        // click at a time.
        session().ClearRequests();
        return out;
    }
    void Tab(RankingPanel* p, int rank) {
        Click(p->gameObject()->Find("Window/selectGroup/tab" + std::to_string(rank)));
    }
    using Requests = std::vector<std::pair<int, int>>;
};

TEST_F(RankingPanelTest, AFreshDeviceOpensOnPowerInTheLevelBand) {
    RankingPanel* p = OpenScreen();
    ASSERT_TRUE(p);
    // rankId 3 is the power tab. A rankType of 2 asks for the level band and 1 for the whole
    // world.
    EXPECT_EQ(Asked(), (Requests{{3, 2}}));
    // The buttons show the action and not the state: btnWorldOn is visible while the world board
    // is off.
    EXPECT_TRUE(p->btnWorldOn->activeSelf());
    EXPECT_FALSE(p->btnWorldOff->activeSelf());
    EXPECT_EQ(p->txtLevel0->text(), "20-29");
    EXPECT_EQ(p->txtLevel1->text(), "20-29");
    EXPECT_FALSE(p->barScroller->gameObject()->activeSelf()) << "hidden until the board arrives";
    EXPECT_EQ(RankingPanel::nowRankType, 3);
}

TEST_F(RankingPanelTest, LevelBandsOfTenAndOfTwentyOnTheBloodArena) {
    // Bands start at a multiple of their width, 10 or, on tab 8, 20: level 25 gives 20-29 or
    // 20-39. The lowest band starts at 1 and ends on the full width, so level 7 gives 1-10, level
    // 15 on tab 8 gives 1-20, and level 0 still falls into 1-10.
    const struct {
        int level, tab;
        const char* band;
    } cases[] = {{7, 3, "1-10"}, {25, 3, "20-29"}, {25, 8, "20-39"}, {15, 8, "1-20"}, {0, 1, "1-10"}, {40, 8, "40-59"}};
    for (const auto& c : cases) EXPECT_EQ(RankingPanel::Band(c.level, c.tab), c.band) << c.level << " tab " << c.tab;
    RankingPanel* p = OpenScreen();
    Tab(p, 8);
    EXPECT_EQ(p->txtLevel0->text(), "20-39");
}

TEST_F(RankingPanelTest, EachTabKeepsItsOwnWorldChoice) {
    RankingPanel* p = OpenScreen();
    Tab(p, 4);
    // The first pair is the request from opening the screen, the second comes from the tab click.
    EXPECT_EQ(Asked(), (Requests{{3, 2}, {4, 2}}));
    Click(p->btnWorldOn.Get());
    EXPECT_EQ(localStorage::getItem("worldRank4"), "1");
    EXPECT_EQ(localStorage::getItem("worldRank1"), "") << "tab 3's choice is its own";
    EXPECT_FALSE(p->btnWorldOn->activeSelf());
    EXPECT_TRUE(p->btnWorldOff->activeSelf());
    EXPECT_EQ(Asked(), (Requests{{4, 1}}));
    Click(p->btnWorldOff.Get());
    // Switching back stores an empty text, the same as a choice that was never made.
    EXPECT_EQ(localStorage::getItem("worldRank4"), "");
    EXPECT_TRUE(p->btnWorldOn->activeSelf());
    EXPECT_EQ(Asked(), (Requests{{4, 2}}));

    // The number in the key is not the tab's number: worldRank2 belongs to tab 1, as the {1, 1}
    // request below shows, and tab 2 is unaffected by it.
    localStorage::setItem("worldRank2", "1");
    Tab(p, 1);
    EXPECT_TRUE(p->btnWorldOff->activeSelf());
    Tab(p, 2);
    EXPECT_TRUE(p->btnWorldOn->activeSelf());
    EXPECT_EQ(Asked(), (Requests{{1, 1}, {2, 2}}));
}

TEST_F(RankingPanelTest, AnOpenersTabIsTheOnlyRequest) {
    // Gives the default tab a world choice of its own. If the screen still opened on that tab
    // first, an extra request and the wrong button would give it away.
    localStorage::setItem("worldRank1", "1");
    plat::GameObject* go = ui->Create(PANEL_ID::RankingPanel);
    // Called before the first frame, while the screen has not yet asked for its default tab.
    go->GetComponent<RankingPanel>()->ChangeRank(4);
    Frame();
    // A second frame gives a late default request the chance to show up.
    Frame();
    EXPECT_EQ(Asked(), (Requests{{4, 2}})) << "the arena's tab with its own choice, once";
    EXPECT_TRUE(go->GetComponent<RankingPanel>()->btnWorldOn->activeSelf());
    runtime().Destroy(go);
    Frame();

    go = ui->Create(PANEL_ID::RankingPanel, RankingArgs{5}); // the boss screen's tab
    ASSERT_TRUE(go);
    Frame();
    Frame();
    EXPECT_EQ(Asked(), (Requests{{5, 2}}));
    EXPECT_EQ(go->GetComponent<RankingPanel>()->nowType, 5);
}

TEST_F(RankingPanelTest, BoardsDrawWithTheirTabsRows) {
    RankingPanel* p = OpenScreen();
    EndlessScrollView* list = p->barScroller.Get();
    Tab(p, 8);
    // The screen is on tab 8, so a kind 5 answer must neither show the list nor leave rows in it.
    Receive(Board(5, 30));
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "another screen's board is not drawn";
    EXPECT_TRUE(list->datas.empty());

    const struct {
        int tab;
        // The cases switch between three row prefabs, so the list has to rebuild its rows. The
        // last step, from tab 3 to tab 1, keeps the same prefab.
        const char* row;
    } cases[] = {{5, "RankingBossBar"}, {8, "RankingXueZhanBar"}, {3, "RankingBar"}, {1, "RankingBar"}};
    for (const auto& c : cases) {
        Tab(p, c.tab);
        // Changing tab hides the old board at once. Its rows would otherwise stand under the new
        // tab until the answer comes.
        EXPECT_FALSE(list->gameObject()->activeSelf()) << c.tab;
        Receive(Board(c.tab, 30));
        ASSERT_TRUE(list->gameObject()->activeSelf()) << c.tab;
        EXPECT_EQ(list->datas.size(), 30u);
        ASSERT_FALSE(list->bars.empty());
        EXPECT_LT(list->bars.size(), 30u) << "only the rows in view are built";
        plat::GameObject* first = list->bars.front()->gameObject();
        // "RankingBar" is not contained in "RankingBossBar" or "RankingXueZhanBar", so a search in
        // the name is enough to tell the three apart.
        EXPECT_NE(first->name().find(c.row), std::string::npos) << c.tab << ": " << first->name();
        EXPECT_EQ(p->rankingBossMe->gameObject()->activeSelf(), c.tab == 5) << c.tab;
        EXPECT_EQ(p->rankingXueZhanMe->gameObject()->activeSelf(), c.tab == 8) << c.tab;
        EXPECT_EQ(p->rankingMe->gameObject()->activeSelf(), c.tab != 5 && c.tab != 8) << c.tab;
    }
    // The loop ends on tab 1, where the player's entry is drawn by the ordinary row.
    EXPECT_EQ(p->rankingMe->txtName->text(), "我");
    EXPECT_TRUE(p->rankingMe->txtWeiShangBang->activeSelf());
}

TEST_F(RankingPanelTest, ClosingTellsTheMainScreen) {
    RankingPanel* p = OpenScreen();
    int closes = 0;
    EventCenter::instance->AddListener(10000076, CallBackFunctionWithObject::Keyed(&closes, 0, [&](const EventParam&) { ++closes; }));
    runtime().Destroy(p->gameObject());
    Frame();
    EXPECT_EQ(closes, 1);
    // No check follows: handling a late answer simply must not touch the destroyed screen.
    Receive(Board(3, 2)); // no screen left to draw it
}

} // namespace

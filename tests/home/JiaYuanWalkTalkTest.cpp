/*
 * Checks how the residents of a house share its floor tiles and take turns in a chat. A test fills
 * the tables and the hero model, receives a home message and opens the house, then calls the walk
 * or talk controller directly, or moves time on, and reads poses, depths and bubbles back. The
 * house makes random draws from a shared source, so the tests that depend on a draw seed it before
 * the house opens.
 */
#include <gtest/gtest.h>

#include <set>

#include "ResidentFixture.h"
#include "home/house/JiaYuanHousePanel.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "home/residents/JiaYuanHeroTalkController.h"
#include "home/residents/JiaYuanHeroWalkController.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "home/stage/StageMap.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticJiaYuanTalkPool.h"

using json = nlohmann::json;
using Tile = JiaYuanHeroWalkController::Tile;

class JiaYuanWalkTalkTest : public ResidentTest {
protected:
    // Heroes and floor go in before the home message, and the house opens last, so that everything
    // it shows is there when its cells are filled.
    JiaYuanHousePanel* ThreeResidents(const std::vector<std::pair<int, int>>& blocked) {
        for (int t : {1, 2, 3}) OwnHero(t);
        HouseFloor(blocked);
        Receive(Home({{"d", 3}, {"v", {Resident(1, kNow), Resident(2, kNow), Resident(3, kNow)}}}));
        return OpenHouse();
    }
    // kNone is left out because several residents may stand still at once; a real tile that the
    // set refuses is held twice.
    static void ExpectApart(const JiaYuanHeroWalkController& w) {
        std::set<Tile> seen;
        for (const Tile& t : w.heroPoses)
            if (t != JiaYuanHeroWalkController::kNone) { EXPECT_TRUE(seen.insert(t).second) << t.first << "," << t.second; }
    }
};

// Nine tiles less five blocked leave four, one short of what walking needs, so nobody is given a
// tile.
TEST_F(JiaYuanWalkTalkTest, FewerThanFiveFreeTilesKeepEveryoneStill) {
    plat::Random::Shared().Seed(7);
    JiaYuanHousePanel* house = ThreeResidents({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}});
    for (const Tile& t : house->walkController.Get()->heroPoses) EXPECT_EQ(t, JiaYuanHeroWalkController::kNone);
}

TEST_F(JiaYuanWalkTalkTest, ResidentsStartOnTilesOfTheirOwnAndNeverShareOne) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        plat::Random::Shared().Seed(seed);
        // Four blocked tiles leave five, the smallest floor on which residents walk, which makes
        // it the most crowded one for three of them.
        JiaYuanHousePanel* house = ThreeResidents({{0, 0}, {1, 0}, {2, 0}, {0, 1}});
        JiaYuanHeroWalkController& w = *house->walkController.Get();
        // heroPoses runs parallel to heros, so a cell without a walker has an entry too, and the
        // count below leaves kNone out.
        ASSERT_EQ(w.heroPoses.size(), house->heros.size());
        int walking = 0;
        for (const Tile& t : w.heroPoses) walking += t != JiaYuanHeroWalkController::kNone;
        EXPECT_EQ(walking, 3);
        for (int step = 0; step < 40; ++step) {
            AdvanceTime(1);
            ExpectApart(w);
        }
        // The next seed needs a house opened anew; the frame lets this one go first.
        ui->Destroy(PANEL_ID::JiaYuanHousePanel);
        Frame();
    }
}

TEST_F(JiaYuanWalkTalkTest, ABoxedInResidentStopsUntilTheMenuCloses) {
    plat::Random::Shared().Seed(3);
    JiaYuanHousePanel* house = ThreeResidents({});
    JiaYuanHeroWalkController& w = *house->walkController.Get();
    // Resident 0 in the corner, its two neighbours taken by the others.
    w.heroPoses[0] = {0, 0};
    w.heroPoses[1] = {1, 0};
    w.heroPoses[2] = {0, 1};
    // From the corner only (1, 0) and (0, 1) lie on the floor, and both are held.
    EXPECT_EQ(w.FindTarget({0, 0}), JiaYuanHeroWalkController::kNone);
    w.Walk(0, {0, 0});
    EXPECT_EQ(w.heroPoses[0], (Tile{0, 0}));
    // Furniture placed meanwhile blocks a tile too.
    w.heroPoses[2] = {2, 2};
    *house->zhuangban.Get()->GetMap(1)->State(0, 1) = StageMap::kDropped;
    // No resident holds (0, 1) any more, so its kDropped state alone rules it out, while resident
    // 1 still holds (1, 0).
    EXPECT_EQ(w.FindTarget({0, 0}), JiaYuanHeroWalkController::kNone);
    *house->zhuangban.Get()->GetMap(1)->State(0, 1) = StageMap::kFree;
    // The tile is free again before the menu closes, so resident 0 must come out of it with a
    // tile, and no two residents with the same one.
    house->OnCloseZhuangBanMenu();
    EXPECT_NE(w.heroPoses[0], JiaYuanHeroWalkController::kNone);
    ExpectApart(w);
}

TEST_F(JiaYuanWalkTalkTest, AStepBackTakesItsDepthOnArrivalAStepForwardBefore) {
    plat::Random::Shared().Seed(5);
    JiaYuanHousePanel* house = ThreeResidents({});
    JiaYuanHeroWalkController& w = *house->walkController.Get();
    JiaYuanHeroCell* cell = Cell(house, 0);
    struct Case {
        Tile from, only;
        bool onArrival;
    } cases[] = {{{1, 1}, {0, 1}, true}, {{1, 1}, {1, 2}, false}};
    // From (1, 1) to (0, 1) the cell keeps its old depth until it arrives; from (1, 1) to (1, 2)
    // it has the new one as soon as Walk returns.
    for (const Case& c : cases) {
        // Every neighbour but one is taken.
        w.heroPoses = {c.from, {-5, -5}, {-5, -5}};
        // An entry added to heroPoses is enough to make a tile taken. The (-5, -5) entries lie off
        // the floor, so the other two residents block nothing.
        for (const Tile& t : {Tile{0, 1}, Tile{1, 0}, Tile{2, 1}, Tile{1, 2}})
            if (t != c.only) w.heroPoses.push_back(t);
        // Starts the cell at the depth of its tile, so that the check right after Walk can tell an
        // early change from a late one.
        cell->ChangeDepth(w.Depth(c.from));
        w.Walk(0, c.from);
        EXPECT_EQ(w.heroPoses[0], c.only);
        EXPECT_EQ(cell->depth, c.onArrival ? w.Depth(c.from) : w.Depth(c.only));
        AdvanceTime(3);
        EXPECT_EQ(cell->depth, w.Depth(c.only));
    }
}

// The house's six tiles square reach under the screen's edges: a resident never walks onto the
// end columns, so its figure and its add-speed button stay on the screen.
TEST_F(JiaYuanWalkTalkTest, ResidentsKeepTheirButtonOnTheScreen) {
    for (int t : {1, 2, 3}) OwnHero(t);
    HouseFloor({}, 6);
    Receive(Home({{"d", 3}, {"v", {Resident(1, kNow), Resident(2, kNow), Resident(3, kNow)}}}));
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        plat::Random::Shared().Seed(seed);
        JiaYuanHousePanel* house = OpenHouse();
        JiaYuanHeroWalkController& w = *house->walkController.Get();
        // Next to the right end, every other way taken: the end is no step either.
        w.heroPoses = {{4, 0}, {3, 0}, {4, 1}};
        // (3, 0) and (4, 1) are held, (4, -1) is off the floor and (5, 0) is the end column, so no
        // step is left.
        EXPECT_EQ(w.FindTarget({4, 0}), JiaYuanHeroWalkController::kNone);
        w.InitWalk(house->zhuangban.Get());
        for (int step = 0; step < 60; ++step) {
            AdvanceTime(1);
            for (size_t i = 0; i < house->heros.size(); ++i) {
                const JiaYuanHeroCell* cell = Cell(house, i);
                if (!cell || !cell->staticHeroVo) continue;
                const plat::Rect r = cell->btnAddSpeed.Get()->GetComponent<plat::Widget>()->WorldRect();
                // World x is 0 in the middle of a screen 720 wide; a button that just touches an
                // edge still passes.
                EXPECT_TRUE(r.x >= -360 && r.xMax() <= 360) << "seed " << seed << " step " << step << " resident " << i
                                                            << " button at " << r.x << ".." << r.xMax();
            }
        }
        ui->Destroy(PANEL_ID::JiaYuanHousePanel);
        Frame();
    }
}

TEST_F(JiaYuanWalkTalkTest, AConversationAlternatesWithAOneSecondGapAndEnds) {
    // The house starts chats and walks of its own by random draws: seeded, so that what the
    // tests before left in the shared source does not decide the timing below.
    plat::Random::Shared().Seed(1);
    for (int t : {1, 2}) OwnHero(t);
    PairTalk(1, 1, 2, {"今天天气真好", "是啊", "去散步吧"});
    PairTalk(2, 2, 1, {"你在忙什么"});
    Receive(Home({{"v", {Resident(1, kNow), Resident(2, kNow)}}}));
    JiaYuanHousePanel* house = OpenHouse();
    JiaYuanHeroTalkController& talk = *house->talkController.Get();
    EXPECT_EQ(talk.talks.size(), 2u);
    // The chat is set by hand from its first line, since the house may have picked another one, or
    // none, on opening.
    talk.nowTalkVo = talk.talks[0];
    talk.nowIndex = 0;
    talk.Talk();
    JiaYuanHeroCell* one = Cell(house, 0);
    JiaYuanHeroCell* two = Cell(house, 1);
    EXPECT_EQ(Bubble(one), "今天天气真好");
    // A line of n characters stays n / 5 s and the next follows 1 s later: the first has 6, closes
    // at 1.2 s, and the answer is due at 2.2 s. Each Bubble call itself takes 0.25 s, so this step
    // goes from 0.25 to 1.7 and the next call reads at 1.95, inside the gap.
    AdvanceTime(6.0 / 5 - 0.25 + 0.5); // the bubble closed, the gap not over
    EXPECT_EQ(Bubble(two), "");
    AdvanceTime(0.3);
    EXPECT_EQ(Bubble(two), "是啊");
    // The answer began at 2.2 s and has 2 characters, so it closes at 2.6 and the third line is
    // due at 3.6. The last Bubble call left the clock at 2.5, and this adds 1.1.
    AdvanceTime(2.0 / 5 + 1 - 0.3);
    EXPECT_EQ(Bubble(one), "去散步吧");
    EXPECT_EQ(talk.nowIndex, 3);
    // The index already stands past the last of the three lines, and another call must leave it
    // there.
    talk.Talk();
    EXPECT_EQ(talk.nowIndex, 3);
}

TEST_F(JiaYuanWalkTalkTest, OnlyResidentsOfOneBuildingConverse) {
    for (int t : {1, 2}) OwnHero(t);
    PairTalk(1, 1, 2, {"甲"});
    PairTalk(2, 2, 1, {"乙"});
    Receive(Home({{"v", {Resident(1, kNow), Partner(2, 0, 12, kNow, 2)}}}));
    JiaYuanHousePanel* house = OpenHouse();
    JiaYuanHeroTalkController& talk = *house->talkController.Get();
    // Cells of the house stand for one building; the outdoor worker goes in by hand.
    Cell(house, 1)->Create(HuoBanVo{2, 0, 12, kNow, 2}, &own());
    // Both heroes of each chat are present, so only their different buildings can keep the list
    // empty.
    talk.InitTalk();
    EXPECT_TRUE(talk.talks.empty());
}

TEST_F(JiaYuanWalkTalkTest, AChatWhoseSpeakerIsGoneStartsAgainAMinuteLater) {
    OwnHero(1);
    PairTalk(1, 1, 9, {"甲", "乙"});
    Receive(Home({{"v", {Resident(1, kNow)}}}));
    JiaYuanHousePanel* house = OpenHouse();
    JiaYuanHeroTalkController& talk = *house->talkController.Get();
    talk.talks = {&tables.staticJiaYuanTalkPool->datapool.front()};
    talk.nowTalkVo = talk.talks[0];
    // Index 1 is the second line, which falls to hero 9, and no resident has that hero.
    talk.nowIndex = 1;
    talk.talking = true;
    talk.Talk();
    EXPECT_FALSE(talk.talking);
    const int64_t stamp = talk.LastTalkTm;
    EXPECT_GT(stamp, 0);
    // The wait is 60 000 ms from the stamp: 100 ms before its end nothing starts, 100 ms after it
    // the chat runs again.
    Now(stamp + 59'900);
    Frame();
    EXPECT_FALSE(talk.talking);
    Now(stamp + 60'100);
    Frame();
    EXPECT_TRUE(talk.talking);
}

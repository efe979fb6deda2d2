/*
 * Checks how the knockout screens draw a bracket from two inputs, the server clock and the last
 * bracket message. A test sets the time with Now, opens a tab or overview, sends rounds through
 * Bracket and then reads the scene objects by path. Sending the same message at another time can
 * give another picture, because results, bets and the season title depend on the hour. The clock
 * has to be set before the screen opens or the message arrives.
 */
#include <gtest/gtest.h>

#include "XueZhanFixture.h"
#include "core/DataPool.h"
#include "platform/widgets/UISprite.h"
#include "pvp/arena/knockout/XueZhanYaZhuCell.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell.h"
#include "pvp/arena/knockout/XueZhanZongLanPanel.h"
#include "pvp/arena/knockout/XueZhanZongLanSmallPanel.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/panels/XueZhanJJCPanel.h"

namespace {

using json = nlohmann::json;
const std::string kTab = "XueZhanJJCPanel/Window/xueZhanYaZhuCell/";

class XueZhanBracketTest : public XueZhanTest {
protected:
    XueZhanBracketTest() {
        game().dataPool->roleVo.roleId = "me";
        game().dataPool->roleVo.level = 30;
        // NowBattleType is static and a replay click changes it, so it is set here and again in
        // the destructor to keep one test from affecting the next.
        XueZhanJJCPanel::NowBattleType = 1;
    }
    ~XueZhanBracketTest() override { XueZhanJJCPanel::NowBattleType = 1; }

    // The screen on one of its knockout tabs (1 this server, 2 all servers).
    XueZhanYaZhuCell* OpenTab(int tab) {
        auto* p = Open<XueZhanJJCPanel>(PANEL_ID::XueZhanJJCPanel);
        if (!p) return nullptr;
        // The tab is changed after the screen is open, and the frame lets it settle before a test
        // looks at it. Callers must check for null, which means the screen did not open.
        p->TabChange(tab);
        Frame();
        return p->xueZhanYaZhuCell.Get();
    }
    // Builds n bouts with consecutive indexes from first, handing the same edit to each. Tests
    // start the rounds at 1, 20, 40, 50 and 60, so an index seen on a card tells both its round
    // and its position.
    static json Bouts(int n, int first = 1, const json& edit = json::object()) {
        json list = json::array();
        for (int i = 0; i < n; ++i) list.push_back(Bout(first + i, edit));
        return list;
    }
    // Takes the message by value because it adds the envelope fields. 1101 is the own-server
    // bracket and 1110 the all-server one; winIds is filled in only when the caller gave none.
    void Bracket(json msg, int pd = 1101) {
        msg["pd"] = pd;
        msg["operate"] = 1;
        if (!msg.contains("winIds")) msg["winIds"] = json::array();
        Receive(msg);
    }
    XueZhanYaZhuMiniCell* Card(const std::string& path) {
        plat::GameObject* go = Find(path);
        return go ? go->GetComponent<XueZhanYaZhuMiniCell>() : nullptr;
    }
};

TEST_F(XueZhanBracketTest, TheLatestRoundPicksPageMarkerAndTitle) {
    Now(March(17, 22));
    XueZhanYaZhuCell* tab = OpenTab(1);
    ASSERT_TRUE(tab);
    ASSERT_EQ(Sent(271).size(), 1u);
    EXPECT_EQ(Sent(271)[0]["operate"], 3);
    EXPECT_FALSE(Active(kTab + "txtLevel"));
    struct Case {
        json msg;
        // What must be showing after the message. Rounds 32, 16 and 8 share the page cell32 and
        // differ in marker and title; round 4 and the final have pages of their own. biwu2 is a
        // single bout, not a list.
        const char *page, *marker, *title;
    } cases[] = {
        {{{"biwu32", Bouts(16)}}, "cell32", "group32", "32强赛"},
        {{{"biwu32", Bouts(16)}, {"biwu16", Bouts(8, 20)}}, "cell32", "group16", "16强赛"},
        {{{"biwu8", Bouts(4, 40)}}, "cell32", "group8", "8强赛"},
        {{{"biwu8", Bouts(4, 40)}, {"biwu4", Bouts(2, 50)}}, "cell4", "group4", "4强赛"},
        {{{"biwu4", Bouts(2, 50)}, {"hd", true}, {"biwu2", Bout(60)}}, "cell2", "group2", "决赛"},
    };
    // The cases run on one open tab, so each message must also switch off the page and marker left
    // by the case before.
    for (const Case& c : cases) {
        Bracket(c.msg);
        for (const char* page : {"cell32", "cell4", "cell2"}) EXPECT_EQ(Active(kTab + page), std::string(page) == c.page) << c.title;
        for (const char* m : {"group32", "group16", "group8", "group4", "group2"})
            EXPECT_EQ(Active(kTab + m), std::string(m) == c.marker) << c.title;
        EXPECT_EQ(Text(kTab + "groupView/txtTitle"), c.title);
    }
}

TEST_F(XueZhanBracketTest, RoundSixteenJumpsToItsFirstHalfOnlyOnce) {
    Now(March(15, 22));
    XueZhanYaZhuCell* tab = OpenTab(1);
    ASSERT_TRUE(tab);
    Bracket({{"biwu32", Bouts(16)}, {"biwu16", Bouts(8, 20)}});
    // The first message that brings round 16 moves the selection to 4. The same message after a
    // manual change must leave the selection alone.
    EXPECT_EQ(tab->nowSelect, 4);
    tab->TabChange(1);
    Bracket({{"biwu32", Bouts(16)}, {"biwu16", Bouts(8, 20)}});
    EXPECT_EQ(tab->nowSelect, 1) << "later redraws keep the player's tab";
    // Quarter 1 of round 32: bouts at positions 4..7, fed into round 16's positions 2 and 3.
    EXPECT_EQ(Card(kTab + "cell32/cells0/c0")->xuezhanVo->index, 5);
    // Indexes start at 1, so position p carries index p + 1: positions 4 and 7 hold bouts 5 and 8.
    EXPECT_EQ(Card(kTab + "cell32/cells0/c3")->xuezhanVo->index, 8);
    // Round 16 starts at index 20 here, so its position 2 is bout 22.
    EXPECT_EQ(Card(kTab + "cell32/cells1/d0")->xuezhanVo->index, 22);
    EXPECT_EQ(Card(kTab + "cell32/cells1/d1")->rank, 32) << "second column stands for the page's round";
    // A card in the second column offers neither a bet nor a replay, even though it holds a real
    // bout.
    EXPECT_FALSE(Active(kTab + "cell32/cells1/d1/btnZhiChi"));
    EXPECT_FALSE(Active(kTab + "cell32/cells1/d1/btnVedio"));
}

TEST_F(XueZhanBracketTest, ByesStakesAndTheBetDot) {
    Now(March(15, 16)); // round 32's bets are open
    ASSERT_TRUE(OpenTab(1));
    json bouts = Bouts(4);
    bouts[1]["e"] = ""; // a bye
    Bracket({{"biwu32", bouts}});
    // No stake has been placed yet, so an open bout carries the dot.
    EXPECT_TRUE(Active(kTab + "cell32/cells0/c0/btnZhiChi/redpoint"));
    EXPECT_TRUE(Active(kTab + "cell32/cells0/c1/lunkong1"));
    EXPECT_FALSE(Active(kTab + "cell32/cells0/c1/group1"));
    EXPECT_FALSE(Active(kTab + "cell32/cells0/c1/btnZhiChi"));
    EXPECT_FALSE(Active(kTab + "cell32/cells0/c1/btnVedio"));
    EXPECT_EQ(Text(kTab + "cell32/cells0/c3/group0/txtName0"), "甲");
    EXPECT_EQ(Text(kTab + "cell32/cells0/c3/group1/txtName1"), "乙");
    // One stake, on the third bout, clears the dot from the other open bouts too; only the staked
    // card changes its button sprite.
    bouts[2]["ya1"] = 50;
    Bracket({{"biwu32", bouts}});
    for (const char* c : {"c0", "c2", "c3"}) EXPECT_FALSE(Active(kTab + "cell32/cells0/" + c + "/btnZhiChi/redpoint")) << c;
    EXPECT_EQ(Find(kTab + "cell32/cells0/c2/btnZhiChi")->GetComponent<plat::UISprite>()->spriteName(), "dianzan02");
}

TEST_F(XueZhanBracketTest, FightsStartRefetchesAndRevealsAfterThreeMinutes) {
    const int64_t fights = March(16, 14); // round 16 fights Saturday 14:00
    // The clock is in milliseconds, so this is one second before the fights.
    Now(fights - 1000);
    ASSERT_TRUE(OpenTab(1));
    // The winner r1 is in the message from the start. The data stays the same throughout, so what
    // changes on the cards comes from the clock alone.
    Bracket({{"biwu32", Bouts(16)}, {"biwu16", Bouts(8, 20, {{"j", "r1"}})}});
    // Drops the request sent on opening, so the counts below include only the refetches.
    session().ClearRequests();
    auto step = [&](double s) {
        for (double t = 0; t < s; t += 0.5) Step(0.5);
    };
    // From one second before, 1.5 s ends at +0.5 s, the next 1.0 s at +1.5 s and the last 182 s at
    // +183.5 s. Each stop lies just past one expected refetch.
    step(1.5);
    EXPECT_EQ(Sent(271).size(), 1u) << "at fights(16)";
    step(1.0);
    EXPECT_EQ(Sent(271).size(), 2u) << "a second later";
    Bracket({{"biwu32", Bouts(16)}, {"biwu16", Bouts(8, 20, {{"j", "r1"}})}});
    EXPECT_TRUE(Active(kTab + "cell32/cells0/c0/group1")) << "loser not greyed before +180 s";
    step(182);
    EXPECT_EQ(Sent(271).size(), 3u) << "183 s after the fights";
    Bracket({{"biwu32", Bouts(16)}, {"biwu16", Bouts(8, 20, {{"j", "r1"}})}});
    // r1 is the first fighter, so group1 is the losing side and lineUp the winner's line.
    auto* loser = Find(kTab + "cell32/cells0/c0/group1/bg")->GetComponent<plat::UISprite>();
    EXPECT_EQ(loser->color().r, 0.0f) << "loser greyed";
    auto* line = Find(kTab + "cell32/cells0/c0/lineUp")->GetComponent<plat::UISprite>();
    EXPECT_EQ(line->color().r, 1.0f) << "winner's line white";
    EXPECT_TRUE(Active(kTab + "cell32/cells0/c0/btnVedio"));
}

TEST_F(XueZhanBracketTest, MondayShowsLastWeeksChampionWithoutCountdown) {
    Now(March(11, 10));
    ASSERT_TRUE(OpenTab(1));
    // r2 wins this final, so the champion must be the second fighter's name and not simply the
    // first.
    Bracket({{"biwu4", Bouts(2, 50)}, {"hd", true}, {"biwu2", Bout(60, {{"j", "r2"}})}});
    EXPECT_EQ(Text(kTab + "cell2/champion/txtName1"), "乙");
    Frame();
    EXPECT_FALSE(Active(kTab + "groupCountDown"));
}

TEST_F(XueZhanBracketTest, AllServerTabShowsTheBandAndOnlyReplays) {
    for (auto [level, band] : {std::pair{39, "40级开放"}, {40, "40-59"}, {59, "40-59"}, {60, "60-79"}})
        EXPECT_EQ(XueZhanYaZhuCell::LevelBand(level), band);
    // Replaces the fixture's level 30 and has to come before the tab opens, since the band is read
    // from the player's level.
    game().dataPool->roleVo.level = 60;
    Now(March(15, 16));
    ASSERT_TRUE(OpenTab(2));
    EXPECT_EQ(Sent(282).size(), 1u);
    EXPECT_EQ(Text(kTab + "txtLevel"), "60-79");
    Bracket({{"biwu32", Bouts(4, 1, {{"j", "r1"}})}}, 1110);
    // Bets are open at this hour on the own-server tab, so the missing button is due to the tab
    // and not to the time.
    EXPECT_FALSE(Active(kTab + "cell32/cells0/c0/btnZhiChi"));
    EXPECT_FALSE(Active(kTab + "cell32/cells0/c0/btnZhiChi/redpoint"));
    // The click asks for the replay with operate 2, naming the bout by index and rank, and leaves
    // the rank 32 in NowBattleType.
    Click(Find(kTab + "cell32/cells0/c0/btnVedio"));
    const auto sent = Sent(282);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["operate"], 2);
    EXPECT_EQ(sent[1]["index"], 1);
    EXPECT_EQ(sent[1]["rank"], 32);
    EXPECT_EQ(XueZhanJJCPanel::NowBattleType, 32);
}

TEST_F(XueZhanBracketTest, OverviewTitlesAndChampionOnBothOverviews) {
    const std::string kO = "XueZhanZongLanPanel/Window/";
    const std::string kS = "XueZhanZongLanSmallPanel/Window/";
    // One minute before 15:00 the bracket still counts as last season's, and its results are shown
    // in full.
    Now(March(15, 14, 59));
    auto* o = Open<XueZhanZongLanPanel>(PANEL_ID::XueZhanZongLanPanel);
    ASSERT_TRUE(o);
    o->Create(&own());
    EXPECT_EQ(Sent(271).back()["operate"], 3);
    auto* s = Open<XueZhanZongLanSmallPanel>(PANEL_ID::XueZhanZongLanSmallPanel);
    ASSERT_TRUE(s);
    s->Create(&own());
    // Both overviews are open, so this one message has to redraw the two of them.
    Bracket({{"biwu32", Bouts(16, 1, {{"j", "r1"}})}, {"biwu16", Bouts(8, 20)}, {"biwu8", Bouts(4, 40)},
             {"biwu4", Bouts(2, 50)}, {"hd", true}, {"biwu2", Bout(60, {{"j", "r1"}})}});
    EXPECT_EQ(Text(kO + "imgTitle"), "上赛季");
    EXPECT_TRUE(Active(kO + "scroller"));
    EXPECT_EQ(Text(kO + "scroller/champion/championName"), "甲");
    EXPECT_EQ(Text(kS + "champion/championName"), "甲");
    EXPECT_EQ(Find(kS + "cells0/c0/lineUp")->GetComponent<plat::UISprite>()->color().r, 63 / 255.f)
        << "the compact cards show no lines before this week's fights";

    Now(March(15, 15));
    // The panels stay open across the hour. Only round 32 is sent, so round 16 and the champion
    // must turn back into question marks instead of keeping last season's names.
    Bracket({{"biwu32", Bouts(16)}});
    EXPECT_EQ(Text(kO + "imgTitle"), "本赛季");
    EXPECT_EQ(Text(kO + "scroller/champion/championName"), "？？？");
    EXPECT_EQ(Text(kO + "scroller/cells1/c0/group0/txtName0"), "？？？");
    EXPECT_EQ(Text(kS + "champion/championName"), "？？？");

    // A final that is present but was given no winner must not put a champion's name up.
    Bracket({{"biwu32", Bouts(16)}, {"hd", true}, {"biwu2", Bout(60)}});
    EXPECT_EQ(Text(kO + "scroller/champion/championName"), "？？？");
    EXPECT_EQ(Text(kS + "champion/championName"), "？？？");
}

} // namespace

/*
 * Plays the steps between two battles of a run and at its end: the gem animation with its three
 * choices, the result screen, the routing hooks and the versus screen. A state is received first,
 * then a panel is opened and given a battle record, because what it shows combines both. The
 * animation tests step the clock in small amounts and check just before and just after a change,
 * so the order and size of the steps matter.
 */
#include "BattlefieldFixture.h"

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "pvp/battlefield/panels/ZhanChangBattlePanel.h"
#include "pvp/battlefield/panels/ZhanChangBattleResultPanel.h"
#include "pvp/battlefield/panels/ZhanChangBattleStartPanel.h"
#include "pvp/battlefield/panels/ZhanChangNextBattlePanel.h"

namespace {

using json = nlohmann::json;
// Prefix for the window's children. It ends in a slash because names are appended straight to it.
constexpr const char* kNext = "UIRoot/Center/ZhanChangNextBattlePanel/Window/";

// Builds the least a panel needs from a finished battle. The tests pass 1 as win for a won battle
// and 2 for a lost one; param carries the win count that the lost result shows, and drop the
// reward text.
BattleModel Record(int win, int param = 0, const std::string& drop = "") {
    BattleModel m;
    m.battleType = 20;
    m.winCamp = win;
    m.param = param;
    m.dropData = drop;
    return m;
}

class NextEventTest : public BattlefieldTest {
protected:
    // Receives the run before opening the panel, then hands over the last battle. In the runs used
    // here "m" tells whether each battle was won and "l" how many wins came before it, so {true,
    // false, true} goes with {0, 1, 1}. Keep won equal to the last entry of m, or state and record
    // contradict each other. awake is how many of the three heroes are awakened. A failed open
    // returns null for the caller's ASSERT.
    ZhanChangNextBattlePanel* OpenNext(const json& m, const json& l, bool won, int awake = 0) {
        Receive(Run({{"e", 1}, {"m", m}, {"l", l}, {"heros", Heros(3, awake)}}));
        auto* p = Open<ZhanChangNextBattlePanel>(PANEL_ID::ZhanChangNextBattlePanel);
        if (p) p->Create(Record(won ? 1 : 2));
        return p;
    }
    bool Gem(const char* kind, int i) { return Active(std::string(kNext) + "progress/" + kind + std::to_string(i)); }
};

TEST_F(NextEventTest, AWonBattlesGemArrivesWithItsEffect) {
    ZhanChangNextBattlePanel* p = OpenNext({true, false, true}, {0, 1, 1}, true);
    ASSERT_TRUE(p);
    // The index is the slot of the arriving gem among gems of its own kind. The run has two wins,
    // so the new one takes win slot 1, while the earlier win and the loss are on show from the
    // start.
    EXPECT_EQ(p->index, 1);
    EXPECT_TRUE(Gem("win", 0));
    EXPECT_FALSE(Gem("win", 1));
    EXPECT_TRUE(Gem("fail", 0));
    AdvanceTime(1.25);
    // The checks bracket the timing: the effect appears between 1.25 and 1.35 s, the gem itself by
    // 1.85 s, and the choices open somewhere after that and by 2.95 s.
    EXPECT_EQ(p->effectsMade, 0);
    AdvanceTime(0.1); // 1.35 s
    EXPECT_EQ(p->effectsMade, 1);
    EXPECT_FALSE(Gem("win", 1));
    AdvanceTime(0.5); // 1.85 s
    EXPECT_TRUE(Gem("win", 1));
    EXPECT_FALSE(p->choosing);
    AdvanceTime(1.1);
    EXPECT_TRUE(p->choosing);
    EXPECT_FALSE(Active(std::string(kNext) + "btnSkip"));
}

TEST_F(NextEventTest, ALostBattlesGemComesSoonerAndSkipEndsTheAnimationAtOnce) {
    ZhanChangNextBattlePanel* p = OpenNext({true, true, false}, {0, 1, 2}, false);
    ASSERT_TRUE(p);
    // The one loss of this run takes fail slot 0, and both earlier wins already stand. Its effect
    // is out by 0.85 s, a moment at which a won gem would still be waiting.
    EXPECT_EQ(p->index, 0);
    EXPECT_TRUE(Gem("win", 0));
    EXPECT_TRUE(Gem("win", 1));
    EXPECT_FALSE(Gem("fail", 0));
    AdvanceTime(0.85);
    EXPECT_EQ(p->effectsMade, 1);
    AdvanceTime(0.5);
    EXPECT_TRUE(Gem("fail", 0));

    ZhanChangNextBattlePanel* again = OpenNext({true, false, true}, {0, 1, 1}, true);
    ASSERT_EQ(again, p);
    // The second opening reuses the same panel object, so the counter is read as a baseline
    // instead of being assumed to be zero.
    const int made = p->effectsMade;
    AdvanceTime(0.5);
    Click(std::string(kNext) + "btnSkip");
    EXPECT_TRUE(p->choosing);
    EXPECT_TRUE(Gem("win", 1));
    // Three more seconds run well past the 1.35 s by which an unskipped win has made its effect,
    // so a timer left running after the skip would show up here.
    AdvanceTime(3);
    EXPECT_EQ(p->effectsMade, made); // no arrival effect after a skip
}

TEST_F(NextEventTest, ChoicesSendTheirEventAndAllAwakenedGreysTheAwakening) {
    ZhanChangNextBattlePanel* p = OpenNext({true}, {0}, true, 3);
    ASSERT_TRUE(p);
    EXPECT_FALSE(Active(std::string(kNext) + "btnJueXing"));
    EXPECT_TRUE(Active(std::string(kNext) + "objYiJueXing"));
    Click(std::string(kNext) + "btnZhaoMu");
    EXPECT_TRUE(Sent(315).empty()); // not before the animation ends
    Click(std::string(kNext) + "btnSkip");
    // Clicks go by path, so the awakening button is reached even while hidden. The buttons send
    // ids 2, 3 and 4 in this order, and the repeated last click sends its 4 again.
    for (const char* b : {"btnZhaoMu", "btnJueXing", "btnZhuFu", "btnZhuFu"}) Click(std::string(kNext) + b);
    std::vector<int> ids;
    for (const auto& r : Sent(315)) {
        EXPECT_EQ(r["operate"], 1);
        ids.push_back(r["id"].get<int>());
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 4}));
    // One hero not awakened brings the choice back.
    OpenNext({true}, {0}, true, 2);
    EXPECT_TRUE(Active(std::string(kNext) + "btnJueXing"));
    EXPECT_FALSE(Active(std::string(kNext) + "objYiJueXing"));
}

TEST_F(NextEventTest, TheRunResultShowsWinsOrCoinsAndLeadsBackToTheEntry) {
    auto* r = Open<ZhanChangBattleResultPanel>(PANEL_ID::ZhanChangBattleResultPanel);
    ASSERT_TRUE(r);
    const std::string w = "UIRoot/Center/ZhanChangBattleResultPanel/Window/";
    r->Create(Record(1));
    EXPECT_EQ(Text(w + "groupLianXiWin/txtLianXiWin"), "[fff8ab]共获得[44FFD0]12[fff8ab]胜");
    // The lost result takes its count from the record's param, here 7. The won result above shows
    // 12 although its param is 0.
    r->Create(Record(2, 7));
    EXPECT_EQ(Text(w + "groupLianXiLose/txtLianXiLose"), "[fff8ab]共获得[44FFD0]7[fff8ab]胜");
    EXPECT_TRUE(Active(w + "groupFail"));
    r->Create(Record(2, 7, "50|1|120"));
    // The last field of the drop text, 120, goes to both number labels, and a record with a drop
    // hides both win-count groups.
    EXPECT_EQ(Text(w + "txtNum"), "120");
    EXPECT_EQ(Text(w + "txtNum1"), "120");
    EXPECT_FALSE(Active(w + "groupLianXiWin"));
    EXPECT_FALSE(Active(w + "groupLianXiLose"));

    Receive(Run({{"e", 99}, {"heros", Heros(7)}}));
    ASSERT_TRUE(Open<ZhanChangBattlePanel>(PANEL_ID::ZhanChangBattlePanel));
    // Destroying some other panel must leave the battle panel standing; the way back to the entry
    // hangs on the result panel's closing, checked next.
    ui->Destroy(PANEL_ID::ZhanChangNextBattlePanel);
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
    ui->Destroy(PANEL_ID::ZhanChangBattleResultPanel);
    AdvanceTime(1);
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangPanel));
}

TEST_F(NextEventTest, ResultRoutingByModeAndWins) {
    BattleResultHooks& h = BattlePanel::resultHooks;
    Receive(Run({{"m", {true, true, true, true}}, {"l", {0, 1, 2, 3}}}, true));
    // Four wins out of four leave room for another battle. A fifth, lost battle then turns the
    // last-win answer to false.
    EXPECT_TRUE(h.kuangYeCouldNextBattle());
    EXPECT_EQ(h.kuangYeNowWinNum(), 4);
    EXPECT_TRUE(h.kuangYeLastWin());
    Receive(Run({{"m", {true, true, true, true, false}}, {"l", {0, 1, 2, 3, 4}}}, true));
    EXPECT_FALSE(h.kuangYeLastWin());
    Receive(Run());
    EXPECT_FALSE(h.zhanChangCouldNextBattle());
    // The event copy's end result names the wins as plain digits.
    auto* r = Open<KuangYeZhanChangBattleResultPanel>(PANEL_ID::KuangYeZhanChangBattleResultPanel);
    ASSERT_TRUE(r);
    BattleModel won = Record(1);
    BattleResultArgs args;
    args.record = &won;
    h.fillPanel(PANEL_ID::KuangYeZhanChangBattleResultPanel, r->gameObject(), "Create", args);
    EXPECT_EQ(Text("UIRoot/Center/KuangYeZhanChangBattleResultPanel/Window/txtNum"), "12");
}

TEST_F(NextEventTest, VersusScreenNumbersTheComingBattle) {
    // The number shown is wins plus one, not battles plus one: no battle gives 1, four wins give
    // 5, and three wins with a loss give 4 although four battles were fought.
    struct Case {
        json m, l;
        std::string num;
    };
    auto* p = Open<ZhanChangBattleStartPanel>(PANEL_ID::ZhanChangBattleStartPanel);
    ASSERT_TRUE(p);
    for (const Case& c : {Case{json::array(), json::array(), "1"}, Case{{true, true, true, true}, {0, 1, 2, 3}, "5"},
                          Case{{true, true, true, false}, {0, 1, 2, 3}, "4"}}) {
        Receive(Run({{"m", c.m}, {"l", c.l}, {"heros", Heros(2, 1)}}));
        p->Create(nullptr, {10001, 10002});
        EXPECT_EQ(Text("UIRoot/Center/ZhanChangBattleStartPanel/Window/Vs/txtBattleNum"), c.num);
    }
    // An awakened hero shows its skin's icon.
    const auto* icon = Find<plat::UITexture>("UIRoot/Center/ZhanChangBattleStartPanel/Window/Top/self0");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->texture(), "PicRes/heroIcon/skin_10001");
}

} // namespace

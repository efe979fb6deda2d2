/*
 * Covers the replays of the battle day, from the log rows that ask for a record to the viewer that
 * plays it. A row's button sends request 293 with operation 8; the answer is a match record of up
 * to three battles, which a replay chain opens in the battle viewer one after another. The chain
 * moves on only when the viewer closes, and the live board owns a chain of its own. Answers are
 * fed in by hand, and frames are run between steps because panels open and close over frames.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CampWarFixture.h"
#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/BattlePanel2.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/Widget.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogBar.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanLogPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoBar.h"
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanVideoPanel.h"
#include "pvp/campwar/battleday/ZhenYingZhanReplayChain.h"
#include "pvp/campwar/battleday/ZhenYingZhanResultPanel.h"
#include "pvp/campwar/model/ZhenYingLogVo.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/widgets/SelectGroup.h"

using nlohmann::json;

namespace {

constexpr int64_t kNineOFive = 1700010300000; // 2023-11-15 09:05 UTC+8

// Key a is the entry's number, which the replay request sends back as rank. The rank flag in f
// decides the tab, and zj in h marks a battle that ended the loser's streak.
json Entry(int index, const std::string& attacker, const std::string& defender, int winCamp, int streak, bool rank = false,
           bool zj = false, int64_t time = kNineOFive) {
    return {{"a", index}, {"b", attacker}, {"c", defender}, {"d", winCamp}, {"e", streak}, {"f", rank},
            {"g", time},  {"h", zj},       {"i", 10001},    {"j", 10002}};
}

// Numbers start at 1 while row names start at 0. Every third entry from the first on has the rank
// flag: of 12 entries, those at 0, 3, 6 and 9.
json Log(int count) {
    json als = json::array();
    for (int i = 0; i < count; ++i) als.push_back(Entry(i + 1, "甲" + std::to_string(i), "乙", 1, 3, i % 3 == 0));
    return {{"pd", ZhenYingModel::kPdLog}, {"als", als}};
}

json BattleLog(const std::string& attacker) {
    const json none = json::array();
    return {{"attacker", {{"a", "r1"}, {"b", attacker}, {"c", 1}, {"d", 1}, {"e", 10001}}},
            {"defencer", {{"a", "r2"}, {"b", "敌"}, {"c", 1}, {"d", 2}, {"e", 10002}}},
            {"attackers", none}, {"attackerQqs", none}, {"attackerHqs", none}, {"defencers", none},
            {"defencerQqs", none}, {"defencerHqs", none}, {"roundMps", none}};
}

// A match record of `battles` battles, the n-th fought by "第n".
json Match(int battles) {
    json m = {{"pd", ZhenYingModel::kPdBattle}, {"a", 15}, {"b", 1}};
    // A log key and its winner key for each battle. There are three pairs, so battles must not
    // exceed 3.
    const char* keys[][2] = {{"c", "d"}, {"e", "f"}, {"g", "h"}};
    for (int i = 0; i < battles; ++i) {
        m[keys[i][0]] = BattleLog("第" + std::to_string(i + 1));
        m[keys[i][1]] = 1;
    }
    return m;
}

class CampWarReplayTest : public CampWarTest {
protected:
    CampWarReplayTest() {
        for (int id : {1124, 2002}) StubPanel(id);
        // Own name and other names are coloured differently, so the player needs a known name.
        game().dataPool->roleVo.roleName = "我";
    }
    // Gives null once the viewer is gone, which is how tests see that a match has ended.
    BattlePanel2* Viewer() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::BattlePanel2);
        return go ? go->GetComponent<BattlePanel2>() : nullptr;
    }
    // An empty text stands for no viewer or no label.
    std::string Round() {
        BattlePanel2* v = Viewer();
        return v && v->txtRound ? v->txtRound.Get()->text() : "";
    }
    void CloseViewer() {
        ui->Destroy(PANEL_ID::BattlePanel2);
        Frame();
    }
    // The battle layer's end of a camp-war battle: the popup with its winners, then the record.
    ZhenYingZhanResultPanel* EndBattle(const BattleModel& record, int round) {
        plat::GameObject* go = ui->Create(PANEL_ID::ZhenYingZhanResultPanel);
        // The args point at the caller's record, which must therefore outlive the calls below.
        BattleResultArgs args;
        args.record = &record;
        args.round = round;
        // The popup gets the heroes of the winning side only.
        args.role = record.winCamp == 1 ? record.attacker.heros : record.defencer.heros;
        // The popup is filled in two steps, first ShowInfo and then Create, through the hooks that
        // the battle code itself uses.
        BattlePanel::resultHooks.fillPanel(PANEL_ID::ZhenYingZhanResultPanel, go, "ShowInfo", args);
        BattlePanel::resultHooks.fillPanel(PANEL_ID::ZhenYingZhanResultPanel, go, "Create", args);
        Frame();
        return go ? go->GetComponent<ZhenYingZhanResultPanel>() : nullptr;
    }
    // Request 293 serves several purposes, told apart by operate, so tests count one operation at
    // a time.
    std::vector<json> Sent293(int operate) {
        std::vector<json> out;
        for (const json& r : RequestsWith(session(), 293))
            if (r["operate"] == operate) out.push_back(r);
        return out;
    }
    // Rows are named by their place in the list, from 0. A closed panel or a row that has not been
    // built gives null.
    plat::GameObject* Row(PANEL_ID id, int record) {
        auto* p = ui->GetPanelById(id);
        return p ? p->Find(std::string("Window/scrollView/Content/bar") + std::to_string(record)) : nullptr;
    }
};

TEST_F(CampWarReplayTest, LogSentenceColoursNamesAndEscapesThem) {
    struct Case {
        ZhenYingLogVo vo;
        const char* text;
    };
    const auto vo = [](const char* a, const char* d, int win, int streak, bool zj, int64_t t) {
        ZhenYingLogVo v;
        v.attackRoleName = a;
        v.defenceRoleName = d;
        v.winCamp = win;
        v.liansheng = streak;
        v.zj = zj;
        v.time = t;
        return v;
    };
    const int64_t nineteen = kNineOFive + 12 * 3600000 + 2 * 60000; // 21:07
    // The winner is named first, so in the second case the defender leads. With zj the order turns
    // round: the loser and the lost streak of 12 come first, then the winner who ended it. The
    // player's own name is 168a1b wherever it stands. Hours have no leading zero.
    for (const Case& c : {
             Case{vo("我", "他", 1, 3, false, kNineOFive), "9:05 [168a1b]我[-][ffeacb]战胜了[-][d92626]他[-][ffeacb]取得了3连胜[-]"},
             Case{vo("我", "他", 2, 5, false, nineteen), "21:07 [d92626]他[-][ffeacb]战胜了[-][168a1b]我[-][ffeacb]取得了5连胜[-]"},
             Case{vo("他", "我", 1, 12, true, kNineOFive), "9:05 [168a1b]我[-][ffeacb]的12连胜被[-][d92626]他[-][ffeacb]终结[-]"},
         })
        EXPECT_EQ(ZhenYingZhanHuiZhanLogBar::LogText(c.vo, "我"), c.text);
    // a "[" in a name cannot open a tag of its own
    const std::string s = ZhenYingZhanHuiZhanLogBar::LogText(vo("[00ff00]x", "我", 1, 1, false, kNineOFive), "我");
    // The colour tag must not be followed directly by the typed bracket, or the name would bring
    // its own colour. With the markup stripped the name has to read just as it was typed.
    EXPECT_EQ(s.find("[d92626][00ff00]"), std::string::npos) << s;
    EXPECT_NE(plat::TextMeasurer::StripMarkup(s).find("[00ff00]x"), std::string::npos) << s;
}

TEST_F(CampWarReplayTest, NextRoundTimeShowsOnlyInTheBattleHour) {
    struct Case {
        int hour, minute;
        const char* text;
    };
    // Rounds start every five minutes, and the text names the next one strictly after the given
    // minute: both 20:00 and 20:04 give 20:05. From 20:55 on there is no later round in the hour,
    // so the text is empty.
    for (const Case& c : {Case{20, 0, "20:05"}, Case{20, 4, "20:05"}, Case{20, 54, "20:55"}, Case{20, 55, ""}, Case{19, 59, ""},
                          Case{21, 0, ""}}) {
        EXPECT_EQ(ZhenYingZhanHuiZhanPanel::CountDownText(c.hour, c.minute), c.text) << c.hour << ":" << c.minute;
    }
    // 20:54:59 on the server clock, then 20:55:00
    Now(kNineOFive + 11 * 3600000 + 49 * 60000 + 59000);
    auto* p = Open<ZhenYingZhanHuiZhanLogPanel>(PANEL_ID::ZhenYingZhanHuiZhanLogPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtCountDown.Get()->text(), "下轮战斗开始时间 20:55");
    // One second later no round is left, and the label is hidden, not just emptied. The frame in
    // between lets the open panel read the clock again.
    Now(kNineOFive + 11 * 3600000 + 50 * 60000);
    Frame();
    EXPECT_FALSE(p->txtCountDown.Get()->gameObject()->activeSelf());
}

TEST_F(CampWarReplayTest, LogRowsFollowTheEndUntilDraggedAndAskForTheirReplay) {
    Receive(Log(3));
    auto* p = Open<ZhenYingZhanHuiZhanLogPanel>(PANEL_ID::ZhenYingZhanHuiZhanLogPanel);
    ASSERT_TRUE(p);
    SelfScrollView* list = p->scrollView.Get();
    ASSERT_EQ(list->GetChildNum(), 3);
    // the replay button follows the sentence's end
    auto* bar = Row(PANEL_ID::ZhenYingZhanHuiZhanLogPanel, 0)->GetComponent<ZhenYingZhanHuiZhanLogBar>();
    plat::UILabel* txt = bar->txtLog.Get();
    const int half = bar->btnVideo.Get()->GetComponent<plat::Widget>()->width() / 2;
    // The centre of the button lies half its width past the printed text, so its left edge touches
    // the sentence's end.
    EXPECT_FLOAT_EQ(bar->btnVideo.Get()->localPosition().x, txt->printedSize().x + txt->gameObject()->localPosition().x + float(half));

    int rowClicks = 0;
    const auto count = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++rowClicks; });
    // The callback refers to a local counter, so it has to be removed again before the test leaves
    // this scope.
    EventCenter::instance->AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK, count);
    Click(bar->btnVideo.Get());
    EventCenter::instance->RemoveListener(GameEventTypeDefine::SCROLL_BAR_CLICK, count);
    EXPECT_EQ(rowClicks, 1) << "a row click first";
    ASSERT_EQ(Sent293(8).size(), 1u);
    // Row 0 asks for entry 1: the request carries the entry's own number, not its row.
    EXPECT_EQ(Sent293(8)[0]["rank"], 1);

    // the template starts the list at its end: a longer log shows its newest entry
    Receive(Log(30));
    EXPECT_TRUE(list->ifEnd);
    EXPECT_NE(Row(PANEL_ID::ZhenYingZhanHuiZhanLogPanel, 29), nullptr);
    // moved away by the player: the next log keeps the place
    list->MoveToIndex(3);
    Receive(Log(31));
    EXPECT_FALSE(list->ifEnd);
    // Row 30, the new last entry, lies outside the view and so has no object.
    EXPECT_EQ(list->startIndex, 3);
    EXPECT_EQ(Row(PANEL_ID::ZhenYingZhanHuiZhanLogPanel, 30), nullptr);
    // an empty log: an empty list at its top
    Receive(json{{"pd", ZhenYingModel::kPdLog}, {"als", json::array()}});
    EXPECT_EQ(list->GetChildNum(), 0);
    EXPECT_EQ(list->dragObjectPos.y, 0.0f);
}

TEST_F(CampWarReplayTest, ReplayTabsSplitByRankAndStartAtTheTop) {
    json log = Log(12);
    // Replaces the first entry, which had the rank flag, by one without it. That leaves 9 entries
    // for tab 0 and 3 for tab 1.
    log["als"][0] = Entry(1, "[ff0000]甲", "乙", 2, 7, false, true); // a streak ended: the loser's streak
    Receive(log);
    auto* p = Open<ZhenYingZhanHuiZhanVideoPanel>(PANEL_ID::ZhenYingZhanHuiZhanVideoPanel);
    ASSERT_TRUE(p);
    SelfScrollView* list = p->scrollView.Get();
    EXPECT_EQ(list->GetChildNum(), 9) << "tab 0: the entries without the rank flag";
    auto* first = Row(PANEL_ID::ZhenYingZhanHuiZhanVideoPanel, 0)->GetComponent<ZhenYingZhanHuiZhanVideoBar>();
    // The left side shows the winner, whichever side attacked.
    EXPECT_EQ(first->txtName1.Get()->text(), "乙") << "the defender won";
    EXPECT_EQ(first->txtName2.Get()->printedText(), "[ff0000]甲") << "a name prints as typed";
    EXPECT_FALSE(first->txtLianSheng1.Get()->gameObject()->activeSelf());
    // With zj set the 7 is the streak the loser had, so it stands on the loser's side and the
    // winner's label is hidden. The next row, an ordinary win, has it the other way round.
    EXPECT_EQ(first->txtLianSheng2.Get()->text(), "7");
    auto* second = Row(PANEL_ID::ZhenYingZhanHuiZhanVideoPanel, 1)->GetComponent<ZhenYingZhanHuiZhanVideoBar>();
    EXPECT_EQ(second->txtLianSheng1.Get()->text(), "3");
    EXPECT_FALSE(second->txtLianSheng2.Get()->gameObject()->activeSelf());
    Click(second->btnVideo.Get());
    ASSERT_EQ(Sent293(8).size(), 1u);
    // Row 1 of this tab is entry 2 of the log.
    EXPECT_EQ(Sent293(8)[0]["rank"], 2);

    list->MoveToIndex(2);
    const float at = list->dragObjectPos.y;
    // Makes sure the list really moved; at 0 the check after the redraw would prove nothing.
    ASSERT_GT(at, 0.0f);
    // The same log again forces a redraw with the tab unchanged.
    Receive(log);
    EXPECT_EQ(list->dragObjectPos.y, at) << "a redraw keeps the place";
    p->selectGroup.Get()->BtnClick(Find("UIRoot/Center/ZhenYingZhanHuiZhanVideoPanel/Window/tabs/tab1"));
    EXPECT_EQ(p->nowType, 1);
    EXPECT_EQ(list->GetChildNum(), 3);
    EXPECT_EQ(list->startIndex, 0) << "a tab change starts at the top";
    EXPECT_EQ(list->dragObjectPos.y, 0.0f);
    // The log button swaps the panels: this one closes and the log opens.
    Click(p->btnLog.Get());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhenYingZhanHuiZhanVideoPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhenYingZhanHuiZhanLogPanel));
}

TEST_F(CampWarReplayTest, TheChainAdvancesOnlyOnTheViewersClose) {
    struct Case {
        int battles;
        std::vector<std::string> rounds;
    };
    for (const Case& c : {Case{3, {"第1轮", "第2轮", "第3轮"}}, Case{2, {"第1轮", "第2轮"}}}) {
        // A new chain for each case, destroyed at the end of the loop body, so two chains never
        // listen to the same record.
        ZhenYingZhanReplayChain chain;
        chain.Listen();
        session().ClearRequests();
        Receive(Match(c.battles));
        EXPECT_EQ(Sent293(5).size(), 1u) << "the war data after opening a record";
        std::vector<std::string> seen;
        // The limit of 4 ends the loop even if the chain kept opening battles; the comparison
        // below then fails instead of the test hanging.
        while (Viewer() && seen.size() < 4) {
            seen.push_back(Round());
            // another panel's close moves nothing
            ui->Create(PANEL_ID::ZhenYingZhanRankPanel);
            Frame();
            ui->Destroy(PANEL_ID::ZhenYingZhanRankPanel);
            Frame();
            ASSERT_EQ(seen.back(), Round());
            if (seen.size() == 1) {
                // In the two-battle case this longer record would add a third round if the chain
                // took it, so the list of rounds checks this as well.
                Receive(Match(3)); // a record while the viewer is open is ignored
                EXPECT_EQ(chain.battlePlayIndex(), 0);
            }
            CloseViewer();
        }
        EXPECT_EQ(seen, c.rounds) << c.battles << " battles";
    }
}

TEST_F(CampWarReplayTest, TheNextBattleWaitsUntilTheClosedViewerIsGone) {
    ZhenYingZhanReplayChain chain;
    chain.Listen();
    Receive(Match(2));
    BattlePanel2* first = Viewer();
    ASSERT_TRUE(first);
    // Raises the close event by hand while the viewer still exists. Opening the next battle right
    // inside this event would reuse or clash with a panel that is on its way out, so the chain has
    // to wait.
    EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(first->gameObject()));
    EXPECT_EQ(Viewer(), first) << "no new viewer while the closed one's objects are being destroyed";
    EXPECT_EQ(Round(), "第1轮");
    ui->Destroy(PANEL_ID::BattlePanel2);
    Frame();
    Frame();
    EXPECT_EQ(Round(), "第2轮");
}

TEST_F(CampWarReplayTest, TheChainStopsWithItsOwner) {
    {
        ZhenYingZhanReplayChain chain;
        chain.Listen();
        Receive(Match(3));
        ASSERT_TRUE(Viewer());
        // Stopping leaves the open viewer alone; it cuts the link from its close to the next
        // battle and from new records to a viewer.
        chain.Stop();
        CloseViewer();
        EXPECT_FALSE(Viewer()) << "a stopped chain opens no next battle";
        Receive(Match(3));
        EXPECT_FALSE(Viewer()) << "nor the next record";
        // Listening again just before the scope ends leaves it to the destructor to unhook the
        // chain.
        chain.Listen();
    }
    Receive(Match(3));
    EXPECT_FALSE(Viewer()) << "a destroyed chain listens no more";
    // the live board plays the records the log underneath asks for, and its close ends the match
    auto* board = Open<ZhenYingZhanHuiZhanPanel>(PANEL_ID::ZhenYingZhanHuiZhanPanel);
    ASSERT_TRUE(board);
    Open<ZhenYingZhanHuiZhanLogPanel>(PANEL_ID::ZhenYingZhanHuiZhanLogPanel);
    Receive(Match(2));
    ASSERT_TRUE(Viewer());
    // the round popup's close ends the viewer, whose close opens the next battle
    EndBattle(*Viewer()->battlePanel.Get()->battleModel, 1);
    // Two closes follow from this one: the popup takes the viewer with it, and the viewer's close
    // moves the board's chain from index 0 to 1.
    ui->Destroy(PANEL_ID::ZhenYingZhanResultPanel);
    Frame();
    Frame();
    EXPECT_EQ(Round(), "第2轮");
    EXPECT_EQ(board->chain.battlePlayIndex(), 1);
    CloseViewer();
    Receive(Match(3));
    ASSERT_TRUE(Viewer());
    // The board goes while battle 1 of 3 is still playing. The viewer stays until it is closed,
    // but no chain is left to open battle 2.
    ui->Destroy(PANEL_ID::ZhenYingZhanHuiZhanPanel);
    Frame();
    CloseViewer();
    EXPECT_FALSE(Viewer()) << "the board's close ends its match";
}

TEST_F(CampWarReplayTest, RoundPopupShowsTheRoundAndClosesTheViewer) {
    struct Case {
        int winCamp;
        int heroes;
        const char *left, *right;
        bool info;
    };
    // The first case is a win with two heroes to show, the second a loss whose winning side has
    // none, so only the first offers the info button.
    for (const Case& c : {Case{1, 2, "WIN", "LOSE", true}, Case{2, 0, "LOSE", "WIN", false}}) {
        BattleModel record;
        record.attacker.roleName = "我";
        record.defencer.roleName = "[ff0000]他";
        record.winCamp = c.winCamp;
        (c.winCamp == 1 ? record.attacker : record.defencer).heros.resize(size_t(c.heroes));
        // No chain listens in this test, so a viewer once closed cannot be replaced by another
        // battle.
        ui->Create(PANEL_ID::BattlePanel2);
        Frame();
        ZhenYingZhanResultPanel* p = EndBattle(record, 2);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->txtRound.Get()->text(), "第2轮");
        EXPECT_EQ(p->txtResult1.Get()->text(), c.left);
        EXPECT_EQ(p->txtResult2.Get()->text(), c.right);
        EXPECT_EQ(p->txtName2.Get()->printedText(), "[ff0000]他") << "a name prints as typed";
        // The losing side's icon is darkened: its red drops to 0, while the winner's stays at 1.
        EXPECT_EQ(p->icon1.Get()->color().r, c.winCamp == 1 ? 1.0f : 0.0f);
        EXPECT_EQ(p->btnInfo.Get()->activeSelf(), c.info);
        if (c.info) {
            Click(p->btnInfo.Get());
            EXPECT_TRUE(IsOpen(PANEL_ID::BossBattleDamagePanel));
            // The damage panel is closed first, so that the close tested below is the popup's own.
            ui->Destroy(PANEL_ID::BossBattleDamagePanel);
        }
        ui->Destroy(PANEL_ID::ZhenYingZhanResultPanel);
        Frame();
        Frame();
        EXPECT_FALSE(Viewer()) << "the popup's close ends the viewer";
    }
}

} // namespace

// The word-collect screens: the entry screen's dots and period, the recycle notice, the tasks,
// the exchange with its confirmation and the synthesis.
#include <gtest/gtest.h>

#include "JiZiFixture.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "shop/activity/ActiveGoalBar.h"
#include "shop/activity/jizi/JiZiConfirmPanel.h"
#include "shop/activity/jizi/JiZiDuiHuanBar.h"
#include "shop/activity/jizi/JiZiDuiHuanPanel.h"
#include "shop/activity/jizi/JiZiHeChengPanel.h"
#include "shop/activity/jizi/JiZiHuiShouPanel.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPanel.h"
#include "shop/activity/jizi/JiZiTaskPanel.h"
#include "startup/config/StaticActive15Pool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

using nlohmann::json;

class JiZiPanelsTest : public JiZiTest {
protected:
    JiZiPanelsTest() {
        for (int id : {1002, 2008}) StubPanel(id, false);
    }
    // Copies the logged errors into the test result when the screen fails to open, so the cause is
    // visible there. It still returns null then, and callers have to assert on the result.
    JiZiPanel* OpenMain() {
        JiZiPanel* p = Open<JiZiPanel>(PANEL_ID::JiZiPanel);
        if (!p)
            for (const std::string& e : log.Errors()) ADD_FAILURE() << e;
        return p;
    }
    // Sets the bag to exactly these counts, in the order of the word ids. Hold replaces a count
    // and does not add to it: 99 followed by 100 leaves 100.
    void HoldWords(int a, int b, int c, int d) {
        Hold(4500001, a);
        Hold(4500002, b);
        Hold(4500003, c);
        Hold(4500004, d);
    }
    // The cast is unchecked, so this works only on the exchange list, whose bars are of this type.
    static JiZiDuiHuanBar* Bar(JiZiDuiHuanPanel* p, int i) { return static_cast<JiZiDuiHuanBar*>(p->myScroller->GetBar(i)); }
    // Reads the list's data and not its drawn bars, so the result has the full sorted order even
    // for rows without a bar.
    static std::vector<int> RowIds(JiZiTaskPanel* p) {
        std::vector<int> ids;
        for (const auto& d : p->myScroller->datas)
            if (const auto* r = std::any_cast<const StaticActive15Vo*>(&d->data)) ids.push_back((*r)->id);
        return ids;
    }
};

TEST_F(JiZiPanelsTest, ScreenAsksForTheStateAndShowsCountsAndPeriod) {
    constexpr int64_t newYear = 1767196800000; // 2026-01-01 00:00 in UTC+8
    Receive(Windows({{"w", newYear}, {"x", newYear + 7 * kDay}}));
    // A window message can ask for the state by itself; clearing here leaves only the request the
    // screen sends on opening.
    session().ClearRequests();
    Hold(4500005, 120);
    Hold(4500002, 3);
    JiZiPanel* p = OpenMain();
    ASSERT_TRUE(p);
    const auto sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["id"], 0);
    EXPECT_EQ(p->txtSuiPian->text(), "x120");
    EXPECT_EQ(p->txtWords[1]->text(), "x3");
    EXPECT_EQ(p->txtWords[0]->text(), "x0");
    // The window ends at 00:00 on 8 January, a moment that no longer belongs to it, so the period
    // names 7 January as its last day.
    EXPECT_EQ(p->txtEndTime->text(), "2026年1月1日-2026年1月7日");
}

TEST_F(JiZiPanelsTest, SynthesisDotNeedsMoreThanAHundredAndTaskDotAnyTip) {
    Hold(4500005, 100);
    JiZiPanel* p = OpenMain();
    ASSERT_TRUE(p);
    EXPECT_FALSE(Shown(p->heChengPt)) << "100 can synthesise but shows no dot";
    // The screen stays open from here on, so the dots below have to follow the bag and the state
    // message without being opened again.
    Hold(4500005, 101);
    EXPECT_TRUE(Shown(p->heChengPt)) << "the bag event redraws";
    EXPECT_FALSE(Shown(p->taskPt));
    Receive(State(1, {Goal(26001, 5)}));
    EXPECT_TRUE(Shown(p->taskPt));
}

TEST_F(JiZiPanelsTest, ExchangeDot) {
    const struct {
        const char* name;
        bool tip;
        std::vector<int> ids, times, words;
        bool dot;
    } cases[] = {
        {"hint off", false, {}, {}, {9, 9, 9, 9}, false},
        {"first affordable row", true, {}, {}, {1, 1, 1, 1}, true},
        {"every row used up", true, {1, 2, 3}, {2, 2, 1}, {9, 9, 9, 9}, false},
        {"a cost of 0 ignores the word", true, {1}, {2}, {2, 0, 1, 0}, true},
        {"nothing affordable", true, {}, {}, {1, 1, 0, 1}, false},
    };
    // The cases rest on the costs in the table. Row 1 takes one of each word, row 2 takes two of
    // word 1 and one of word 3. In the fourth case row 1 is used up with 2 of 2, yet holdings of
    // 2, 0, 1, 0 still pay for row 2, so the dot shows. With no word 3 neither row can be paid.
    for (const auto& c : cases) {
        HoldWords(c.words[0], c.words[1], c.words[2], c.words[3]);
        Receive(State(1, {}, c.ids, c.times));
        // Set after Receive because a model's first message works the hint out from the store and
        // would overwrite a value set earlier.
        jizi().duihuanTip = c.tip;
        JiZiPanel* p = OpenMain();
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(Shown(p->duiHuanPt), c.dot) << c.name;
        ui->Destroy(PANEL_ID::JiZiPanel);
        Frame();
    }
}

TEST_F(JiZiPanelsTest, OpeningTheExchangeWithItsDotStoresTheDay) {
    localStorage::setItem(HintKey(), "");
    // The dot needs both the hint and a row that can be paid; one of each word pays for row 1.
    HoldWords(1, 1, 1, 1);
    Receive(State(4));
    ASSERT_TRUE(jizi().duihuanTip);
    JiZiPanel* p = OpenMain();
    ASSERT_TRUE(p && Shown(p->duiHuanPt));
    // One click does three things: it opens the exchange, drops the hint and stores the day, so a
    // later login on day 4 starts without the hint.
    Click(p->btnDuiHuan.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::JiZiDuiHuanPanel));
    EXPECT_FALSE(Shown(p->duiHuanPt));
    EXPECT_FALSE(jizi().duihuanTip);
    EXPECT_EQ(localStorage::getItem(HintKey()), "4");

    // Without the dot the store is left alone.
    ui->Destroy(PANEL_ID::JiZiDuiHuanPanel);
    // A value other than the current day, because writing "4" again over "4" would go unnoticed.
    localStorage::setItem(HintKey(), "1");
    Click(p->btnDuiHuan.Get());
    EXPECT_EQ(localStorage::getItem(HintKey()), "1");
}

TEST_F(JiZiPanelsTest, RecycleNoticeListsWhatWasHandedIn) {
    const struct {
        const char* handedIn;
        const char* text;
    } cases[] = {
        {"5|4500005|0#5|4500001|0#5|4500002|3#5|4500003|0#5|4500004|0", "集字活动已结束，现已回收“字头”3个。共返还"},
        {"5|4500005|5#5|4500002|3#5|4500004|0", "集字活动已结束，现已回收“碎片”5个，“字头”3个。共返还"},
        {"5|4500005|0#5|4500001|0", "集字活动已结束，现已回收共返还"},
    };
    // Entries with a count of 0 are left out of the text. In the last case nothing remains, and
    // the sentence runs straight on to what is returned.
    for (const auto& c : cases) {
        jizi().huishouItemStr = c.handedIn;
        const std::string text = JiZiHuiShouPanel::Text(c.handedIn, "5|20101|2");
        // rfind with position 0 can match only at the start, so this is a test for the prefix.
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << text;
        EXPECT_NE(text.find("礼包"), std::string::npos) << text;
        // The full stop takes three bytes in UTF-8, hence the last three bytes and not the last
        // character.
        EXPECT_EQ(text.substr(text.size() - 3), "。") << text;
    }
    // What the panel manager calls on the recycle result fills the notice it opened.
    jizi().huishouItemStr = "5|4500002|3";
    plat::GameObject* go = ui->Create(PANEL_ID::JiZiHuiShouPanel);
    ASSERT_TRUE(go && UIManager::hooks.fillJiZiHuiShou);
    // The hook is given only the returned items. What was handed in comes from
    // jizi().huishouItemStr, which therefore has to be filled before the notice is.
    UIManager::hooks.fillJiZiHuiShou(go, "5|20101|2");
    EXPECT_EQ(go->GetComponent<JiZiHuiShouPanel>()->txtDesc->text().rfind("集字活动已结束，现已回收“字头”3个。共返还", 0), 0u);
}

TEST_F(JiZiPanelsTest, TasksTabsSortAndClaim) {
    // Tasks 26005 and 26006 belong to day 3, 26003 and 26004 to day 2. 26005 is already claimed,
    // and 26004 has a count of 0 but a param of 3.
    Receive(State(3, {Goal(26005, 5, true), Goal(26006, 0), Goal(26003, 2), Goal(26004, 0, false, 3)}));
    session().ClearRequests();
    auto* p = Open<JiZiTaskPanel>(PANEL_ID::JiZiTaskPanel);
    ASSERT_TRUE(p);
    auto sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    // Id 0 asks for the list. A claim uses the same operate with the id of the task, as the end of
    // this test shows.
    EXPECT_EQ(sent[0]["id"], 0);
    int enabled = 0;
    for (const auto& t : p->radioGroup->selects) enabled += t->Enable() ? 1 : 0;
    // Day 3 enables the first three of the seven tabs.
    EXPECT_EQ(enabled, 3);
    ASSERT_EQ(p->radioGroup->selects.size(), 7u);
    EXPECT_EQ(RowIds(p), (std::vector<int>{26006, 26005})) << "day 3: unreached before claimed";

    Click(p->radioGroup->selects[4]->gameObject());
    EXPECT_EQ(LastTip(), "第5天开启");
    // The refused click leaves the selection alone. nowSelect counts days from 1 while selects
    // counts from 0, so selects[4] is day 5.
    EXPECT_EQ(p->nowSelect, 3);

    // Day 2: a reached task of type 17 counts its param.
    Click(p->radioGroup->selects[1]->gameObject());
    // The reached task moves ahead of the open one despite its higher id. Together with day 3 this
    // gives the order reached, unreached, claimed.
    EXPECT_EQ(RowIds(p), (std::vector<int>{26004, 26003}));
    EXPECT_TRUE(Shown(p->pts[1]));
    auto* row = static_cast<ActiveGoalBar*>(p->myScroller->GetBar(0));
    ASSERT_TRUE(row && Shown(row->btnLingQu));
    // Drops the request sent on opening, which has the same operate as the claim.
    session().ClearRequests();
    Click(row->btnLingQu.Get());
    sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["id"], 26004);
}

// A claimed task greys its labels and rewards; drawn open again, the same task takes its colours
// back, whichever row of the list it lands in.
TEST_F(JiZiPanelsTest, ClaimedTaskRowsAreGreyAndOpenOnesColoured) {
    const plat::Color white = plat::Color::White(), grey{0.5f, 0.5f, 0.5f, 1};
    const plat::Color green = plat::Color::FromBytes(72, 247, 158);
    struct Look {
        int id;
        plat::Color title, time;
        bool greyed;
    };
    JiZiTaskPanel* p = nullptr;
    // Captures p by reference because the panel is opened only after the lambda is made; it must
    // not be called before that. An ASSERT in here leaves the lambda alone, and the test itself
    // goes on.
    auto expect = [&](const std::vector<Look>& looks, const char* what) {
        ASSERT_EQ(RowIds(p).size(), looks.size()) << what;
        for (size_t i = 0; i < looks.size(); ++i) {
            const Look& l = looks[i];
            auto* row = static_cast<ActiveGoalBar*>(p->myScroller->GetBar(int(i)));
            ASSERT_TRUE(row && row->staticVo) << what;
            EXPECT_EQ(row->staticVo->id, l.id) << what;
            EXPECT_EQ(row->txtTitle->color(), l.title) << what << ": " << l.id;
            EXPECT_EQ(row->txtTime->color(), l.time) << what << ": " << l.id;
            int shown = 0;
            for (const auto& d : row->drops) {
                // A row can have more reward slots than its task has rewards, so empty and hidden
                // slots are passed over.
                if (!d.Get() || !d->gameObject()->activeSelf()) continue;
                ++shown;
                // Greying sets the icon's colour to black, not to the 0.5 grey that the labels
                // get.
                EXPECT_EQ(d->icon->color(), l.greyed ? plat::Color::Black() : white) << what << ": " << l.id;
            }
            // Without this a row showing no reward at all would pass, since the loop would have
            // compared nothing.
            EXPECT_GT(shown, 0) << what;
        }
    };
    Receive(State(3, {Goal(26005, 5, true), Goal(26006, 0)}));
    p = Open<JiZiTaskPanel>(PANEL_ID::JiZiTaskPanel);
    ASSERT_TRUE(p);
    expect({{26006, white, green, false}, {26005, grey, grey, true}}, "one open, one claimed");
    // With the claim gone 26005 is reached and moves to the top, and 26006 takes the second place,
    // where the row was grey a moment ago. A row that set colours only when greying would stay
    // grey here.
    Receive(State(3, {Goal(26005, 5, false), Goal(26006, 0)}));
    expect({{26005, white, green, false}, {26006, white, green, false}}, "claim taken back");
}

TEST_F(JiZiPanelsTest, TasksWithoutMilestonesKeepTheBarAndShowTheWindowsEnd) {
    constexpr int64_t newYear = 1767196800000;
    Receive(Windows({{"w", newYear}, {"x", newYear + 7 * kDay}}));
    // The rows have to go before the panel opens, as it builds its progress bar from what the
    // table holds then.
    std::erase_if(tables.staticJiZiTaskPool->datapool, [](const auto& r) { return r.activeType == 21; });
    Receive(State(9));
    auto* p = Open<JiZiTaskPanel>(PANEL_ID::JiZiTaskPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtProgressBar->text(), "0") << "the template's text stays";
    // The panel takes the capped day, so day 9 selects the last of the seven tabs.
    EXPECT_EQ(p->nowDay, 7);
    // This screen shows the exact end of the window, 8 January 00:00, where the entry screen shows
    // 7 January as the last day.
    EXPECT_EQ(p->txtEndTime->text(), "2026年1月8日 00:00");
    EXPECT_EQ(JiZiTaskPanel::EndText(0, newYear), "2026年1月19日 00:00") << "start + 18 days while no window is known";
}

TEST_F(JiZiPanelsTest, ExchangeTipsAndRequests) {
    // Row 3 may be exchanged once and has been, which leaves it a count of 0.
    Receive(State(1, {}, {3}, {1}));
    HoldWords(1, 0, 1, 3);
    session().ClearRequests();
    auto* p = Open<JiZiDuiHuanPanel>(PANEL_ID::JiZiDuiHuanPanel);
    ASSERT_TRUE(p);
    auto sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 4);
    EXPECT_EQ(sent[0]["id"], 0);
    session().ClearRequests();

    JiZiDuiHuanBar* row2 = Bar(p, 1);
    ASSERT_TRUE(row2);
    row2->ClickBtn();
    // One of word 1 is held, but row 2 costs two, so the tip names that word even though the bag
    // is not empty of it.
    EXPECT_EQ(LastTip(), "缺少\"大\" ,无法兑换");
    JiZiDuiHuanBar* row1 = Bar(p, 0);
    row1->ClickBtn();
    // Row 1 costs one of each word, and word 2 is the one with none held.
    EXPECT_EQ(LastTip(), "缺少\"头\" ,无法兑换");
    JiZiDuiHuanBar* row3 = Bar(p, 2);
    EXPECT_EQ(row3->count, 0);
    EXPECT_FALSE(Shown(row3->ObjRedPoint));
    row3->ClickBtn();
    EXPECT_EQ(LastTip(), "兑换次数不足");
    // None of the three refused clicks may reach the server.
    EXPECT_TRUE(Sent(298).empty());

    // Words 2 and 4 unused: two icons at the first two places.
    ASSERT_GE(row2->drops.size(), 4u);
    // The slots are indexed by word, not by place. Word 2 hides slot 1, and slot 2 moves up to the
    // second place, 103 to the right of the first.
    EXPECT_TRUE(row2->drops[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row2->drops[0]->gameObject()->localPosition().x, -322);
    EXPECT_FALSE(row2->drops[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row2->drops[2]->gameObject()->localPosition().x, -219);
    // The number starts with the count held, here the single word 1.
    EXPECT_EQ(row2->drops[0]->txtNum->text().rfind("1/", 0), 0u);
}

TEST_F(JiZiPanelsTest, ExchangeConfirmsUntilTheBoxIsTicked) {
    // Five of each word pay for row 1 and row 2 alike, and no answer arrives in between to change
    // the bag, so affordability plays no part below.
    HoldWords(5, 5, 5, 5);
    auto* p = Open<JiZiDuiHuanPanel>(PANEL_ID::JiZiDuiHuanPanel);
    ASSERT_TRUE(p);
    session().ClearRequests();
    Bar(p, 0)->ClickBtn();
    Frame();
    for (const std::string& e : log.Errors()) ADD_FAILURE() << e;
    auto* go = ui->GetPanelById(PANEL_ID::JiZiConfirmPanel);
    ASSERT_TRUE(go);
    auto* confirm = go->GetComponent<JiZiConfirmPanel>();
    EXPECT_EQ(confirm->desc, "是否使用\"大\" \"头\" \"针\" \"帅\"\n兑换5礼包");
    // The panel carries the id of the row that opened it; OK sends exactly this id.
    EXPECT_EQ(confirm->id, 1);
    EXPECT_TRUE(Sent(298).empty());

    Click(confirm->selfCheckBox->gameObject());
    // The flag means "ask first", so ticking the box turns it off. That happens at the tick,
    // before OK is pressed.
    EXPECT_FALSE(game().dataPool->uiData->jiziConfirm);
    Click(confirm->btnOK.Get());
    auto sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 4);
    EXPECT_EQ(sent[0]["id"], 1);
    EXPECT_FALSE(IsOpen(PANEL_ID::JiZiConfirmPanel));

    // Ticked: the next exchange goes at once; the button then waits for the answer.
    session().ClearRequests();
    JiZiDuiHuanBar* row = Bar(p, 1);
    row->ClickBtn();
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiZiConfirmPanel));
    sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], 2);
    // The button is locked once the request is out, so a second press cannot send the same
    // exchange again.
    EXPECT_FALSE(Pressable(row->btnDuiHuan.Get()));

    // Unticked again: the question is back.
    game().dataPool->uiData->jiziConfirm = true;
    Bar(p, 0)->ClickBtn();
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::JiZiConfirmPanel));
}

TEST_F(JiZiPanelsTest, SynthesisNeedsAHundredFragments) {
    Hold(4500005, 99);
    auto* p = Open<JiZiHeChengPanel>(PANEL_ID::JiZiHeChengPanel);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtSuiPian->text(), "99/100");
    EXPECT_EQ(p->txtSuiPian->color(), plat::Color(1, 0, 0));
    Click(p->btnHeCheng.Get());
    EXPECT_EQ(LastTip(), "碎片不足");
    EXPECT_TRUE(Sent(298).empty());

    Hold(4500005, 100);
    // The panel is still the one opened with 99; the bag change alone redraws the label and its
    // colour.
    EXPECT_EQ(p->txtSuiPian->text(), "100/100");
    EXPECT_EQ(p->txtSuiPian->color(), plat::Color(0.294f, 1.0f, 0.525f));
    Click(p->btnHeCheng.Get());
    const auto sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 3);
    EXPECT_EQ(sent[0]["id"], 0);
    EXPECT_FALSE(Pressable(p->btnHeCheng.Get())) << "one synthesis at a time";
}

TEST_F(JiZiPanelsTest, SynthesisResultPlaysOnlyForItsOwnAnswerAndSkips) {
    Hold(4500005, 100);
    Hold(4500002, 1);
    auto* p = Open<JiZiHeChengPanel>(PANEL_ID::JiZiHeChengPanel);
    ASSERT_TRUE(p);
    Click(p->btnHeCheng.Get());
    // In an answer "d" is the packet it replies to and "b" the operate. The first message has the
    // wrong packet, the second the wrong operate, and one mismatch is enough to be ignored.
    for (const json& other : {json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 3}, {"c", "5|4500002|1"}, {"d", 297}},
                              json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 4}, {"c", "5|4500002|1"}, {"d", 298}}}) {
        Receive(other);
        EXPECT_FALSE(Shown(p->groupResult)) << other.dump();
        EXPECT_FALSE(p->Playing());
    }
    // The bag is updated before the answer comes, so the new count of 2 is known while the icon
    // must still show 1.
    Hold(4500002, 2);
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 3}, {"c", "5|4500002|1"}, {"d", 298}});
    EXPECT_TRUE(Shown(p->groupResult));
    EXPECT_FALSE(Shown(p->eft01));
    EXPECT_TRUE(p->eft02.Get());
    EXPECT_TRUE(Pressable(p->btnHeCheng.Get()));
    EXPECT_EQ(p->items[1]->num, 1) << "the word's icon waits for the flight";
    EXPECT_EQ(p->tsItemEft.Get(), p->items[1]->gameObject());

    // Closing early has to do all that the end of the flight would have done: stop playing, hide
    // the result, drop the effect and bring the icon up to 2.
    Click(p->btnCloseResult.Get());
    EXPECT_FALSE(p->Playing());
    EXPECT_FALSE(Shown(p->groupResult));
    EXPECT_TRUE(Shown(p->eft01));
    EXPECT_FALSE(p->eft02.Get());
    EXPECT_EQ(p->items[1]->num, 2);
    // Runs past the moment at which the cancelled call would have fired.
    AdvanceTime(3);
    EXPECT_TRUE(Shown(p->eft01)) << "the cancelled 2.2 s call changes nothing";

    // A result that is no word pops in and ends without a target.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 3}, {"c", "5|20101|1"}, {"d", 298}});
    // No click came before this answer, so the screen goes by the fields of the message and not by
    // a request it is waiting on.
    EXPECT_TRUE(Shown(p->groupResult));
    // Item 20101 is none of the word icons, so there is nothing to fly to, and the result must
    // still close by itself.
    EXPECT_FALSE(p->tsItemEft.Get());
    AdvanceTime(3);
    EXPECT_FALSE(p->Playing()) << "the flight's end closes the result";
    EXPECT_TRUE(Shown(p->eft01));
}

} // namespace

/*
 * Covers the battlefield's entry screen: when a real run may start, what practice allows and what
 * the start dot shows. Each test feeds a run state and opens the panel, and most press a button
 * and check the tips or the operates sent with request 315. Pressing start only sends the request;
 * it is the server's next state that switches panels.
 */
#include "BattlefieldFixture.h"

#include "core/localStorage.h"
#include "pvp/battlefield/model/ZhanChangModel.h"
#include "pvp/battlefield/panels/ZhanChangPanel.h"

namespace {

constexpr const char* kWin = "UIRoot/Center/ZhanChangPanel/Window/";

// Reduces the sent requests to their operates, in sending order, so a test can compare the whole
// list and notice an extra one.
std::vector<int> Operates(const std::vector<nlohmann::json>& sent) {
    std::vector<int> out;
    for (const auto& r : sent) out.push_back(r["operate"].get<int>());
    return out;
}

// The start button stays visible on a closed day but answers only with a tip and sends nothing,
// while practice still goes out as operate 98.
TEST_F(BattlefieldTest, EntryOnAWeekdayIsClosedButPracticeWorks) {
    SetNow(kSaturdayNoon - 3 * kDay); // Wednesday
    Receive(Run({{"n", 2}, {"o", false}}));
    ASSERT_TRUE(Open<ZhanChangPanel>(PANEL_ID::ZhanChangPanel));
    EXPECT_EQ(Sent(313).size(), 1u);
    EXPECT_TRUE(Active(std::string(kWin) + "objWeiKaiShi"));
    EXPECT_FALSE(Active(std::string(kWin) + "txtTime"));
    EXPECT_TRUE(Active(std::string(kWin) + "btnGo"));
    EXPECT_EQ(Text(std::string(kWin) + "groupLianXi/txtLianXiNum"), "2");
    Click(std::string(kWin) + "btnGo");
    EXPECT_EQ(LastTip(), "每周六、日开启战斗");
    EXPECT_TRUE(Sent(315).empty());
    Click(std::string(kWin) + "btnLianXi");
    EXPECT_EQ(Operates(Sent(315)), (std::vector<int>{98}));
}

// Entries left or a run under way light the dot: state 99 does so even with 0 entries. The
// continue button follows the state alone.
TEST_F(BattlefieldTest, EntryStartDotFollowsEntriesAndRun) {
    struct Case {
        int entries, state;
        bool dot;
    };
    ASSERT_TRUE(Open<ZhanChangPanel>(PANEL_ID::ZhanChangPanel));
    for (const Case& c : {Case{0, 0, false}, Case{0, 99, true}, Case{2, 0, true}}) {
        Receive(Run({{"b", c.entries}, {"e", c.state}}));
        EXPECT_EQ(Active(std::string(kWin) + "startPt"), c.dot) << c.entries << " " << c.state;
        EXPECT_EQ(Active(std::string(kWin) + "btnContinue"), c.state != 0);
    }
    EXPECT_EQ(Text(std::string(kWin) + "txtTime"), "[b87355]今日剩余进入次数: [00ffc0]2");
}

TEST_F(BattlefieldTest, FirstStartSuggestsPracticeThenStartsAndTheNextStateOpensTheHub) {
    Receive(Run({{"b", 0}}));
    ASSERT_TRUE(Open<ZhanChangPanel>(PANEL_ID::ZhanChangPanel));
    Click(std::string(kWin) + "btnGo");
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "建议先进行练习模式，练习模式无奖励也不会消耗正式战斗次数，是否进入练习模式？");
    // The answer fails for lack of attempts, yet the question counts as asked, so the next press
    // goes straight to the start.
    ui->PressOK();
    EXPECT_EQ(LastTip(), "挑战次数不足"); // no entry left
    EXPECT_TRUE(Sent(315).empty());

    Receive(Run({{"b", 1}}));
    Click(std::string(kWin) + "btnGo");
    EXPECT_EQ(ui->confirms.size(), 1u); // asked once per account and server
    EXPECT_EQ(Operates(Sent(315)), (std::vector<int>{0}));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangPanel));
    // Until this state arrives the entry screen stays open, as checked just before.
    Receive(Run({{"e", 101}}));
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhanChangPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhanChangBattlePanel));
}

TEST_F(BattlefieldTest, PracticeDuringARunOnlyTips) {
    Receive(Run({{"e", 99}, {"n", 1}, {"o", false}}));
    ASSERT_TRUE(Open<ZhanChangPanel>(PANEL_ID::ZhanChangPanel));
    Click(std::string(kWin) + "btnLianXi");
    // Also protects the next line, where size() - 2 would wrap around with fewer than two tips.
    ASSERT_GE(ui->tips.size(), 2u);
    EXPECT_EQ(ui->tips[ui->tips.size() - 2], "传奇战场中还有尚未结束的战斗，练习模式暂时无法使用");
    EXPECT_EQ(ui->tips.back(), "请尽快踏入战场。");
    EXPECT_TRUE(Sent(315).empty());
}

} // namespace

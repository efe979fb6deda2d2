/*
 * Checks the mini-game's main panel from entry to close: what it asks the server for, what it
 * hides on the hub's side, and how its labels, buttons and dots follow the role data. Most tests
 * put a role into the pool, open the panel through the entry and run a frame, then click widgets
 * by path or send further answers. The panel opens with the run panel beneath it, and closing ends
 * that run as well. Guide progress, dot marks and the sound switch are kept in localStorage and so
 * outlast a single panel.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "core/AudioManager.h"
#include "core/localStorage.h"
#include "minigame/FeiJiEntry.h"
#include "minigame/audio/FeiJiAudioManager.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/panels/FeiJiGuideManager.h"
#include "minigame/panels/FeiJiMainPanel.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "ui/widgets/SelfCheckBox.h"

using nlohmann::json;

namespace {

constexpr const char* kMain = "UIRoot/Center/FeiJiMainPanel/";

class FeiJiMainPanelTest : public MiniGameTest {
protected:
    FeiJiMainPanelTest() {
        // Stubs stand in for the hub's main screen and for the panels the buttons open, so a test
        // can check that a panel was asked for without building it.
        StubPanel(-96);
        for (int id : {1917, 1918, 1919, 1920, 1921, 1923, 1927, 1931, 3004}) StubPanel(id);
        mainScreen = ui->Create(PANEL_ID::MainPanel);
        Frame();
    }
    // The role as it stands before the panel opens, then the panel through the entry.
    FeiJiMainPanel* OpenWith(const json& role) {
        // An empty brace argument makes a null json, which is turned into an empty object before
        // it is merged into the default role. The request log is cleared after this message, so
        // later counts start with what opening the panel sends.
        Receive2004({{"roleData", Role(role.is_null() ? json::object() : role)}});
        session().ClearRequests();
        EXPECT_TRUE(FeiJiEntry::Open());
        Frame();
        return FeiJiMainPanel::instance;
    }

    plat::GameObject* mainScreen = nullptr;
};

TEST_F(FeiJiMainPanelTest, OpeningAsksForTheDataHidesTheMainScreenAndMutesItsMusic) {
    plat::GameObject* audioObj = runtime().Create("MainAudio");
    auto* mainMusic = runtime().Create("yinyue", audioObj)->AddComponent<plat::AudioSource>();
    auto* mainAudio = audioObj->AddComponent<AudioManager>();
    mainAudio->yinyueSource = mainMusic;
    // The hub's music must be switched on beforehand; otherwise the mute found while the panel is
    // open could come from the setting instead of the panel.
    game().dataPool->configVo.SetYinYue(true);
    Frame();
    Record(2004);
    FeiJiMainPanel* panel = OpenWith({{"a", 120000}, {"b", 7}, {"l", "x"}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(OpenIds(), (std::vector<int>{-96, 1916, 1915}));
    EXPECT_FALSE(pool().tip);
    // The first entry is the role message sent by OpenWith; the second, without an argument, is
    // raised by the opening itself.
    EXPECT_EQ(raised, (std::vector<std::string>{"2004:message", "2004:none"}));
    EXPECT_EQ(Sent(2016).size(), 1u);
    EXPECT_EQ(Sent(2017).size(), 1u);
    EXPECT_FALSE(mainScreen->activeSelf());
    EXPECT_FALSE(mainAudio->enabled());
    EXPECT_TRUE(mainMusic->mute());
    // 120000 is shown in units of ten thousand, hence 12.
    EXPECT_EQ(Text(std::string(kMain) + "top/txtGold"), "12万");
    EXPECT_EQ(Text(std::string(kMain) + "top/txtChengjiu"), "7");
    ASSERT_NE(FeiJiAudioManager::instance, nullptr);

    // Closing ends the visit: run panel, itself and the guide, then the main screen and music.
    session().ClearRequests();
    ui->closed.clear();
    Click(std::string(kMain) + "top/btnClose");
    Frame();
    EXPECT_EQ(Sent(2012).size(), 1u);  // the run ended through its GameOver
    // The run's end and teardown each close the pause panel.
    EXPECT_EQ(ui->closed, (std::vector<int>{1924, 1916, 1924, 1915, 1926}));
    // The closed panels are gone only after some time has passed, and the main screen and its
    // music are checked after that.
    AdvanceTime(1.0);
    EXPECT_EQ(FeiJiMainPanel::instance, nullptr);
    EXPECT_TRUE(mainScreen->activeSelf());
    EXPECT_TRUE(mainAudio->enabled());
    EXPECT_FALSE(mainMusic->mute());
}

TEST_F(FeiJiMainPanelTest, TheEntryRefusesDuringABattle) {
    game().dataPool->inFuBenBattle = true;
    EXPECT_FALSE(FeiJiEntry::Open());
    EXPECT_EQ(LastTip(), "正在战斗中，不可进入活动");
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiMainPanel));
    // A refused entry leaves the hint on, unlike a successful one, which clears it.
    EXPECT_TRUE(pool().tip);
}

// Below 100000 a number is written in full; from there it counts in ten thousands and from
// 100000000 in hundred millions. Fractions are cut, not rounded: 99999999 is 9999.9999 ten
// thousands and reads 9999, so a player is not shown more than they own.
TEST(FeiJiMainPanelZip, ShortNumbers) {
    const std::pair<double, const char*> cases[] = {
        {99999, "99999"}, {100000, "10万"}, {99999999, "9999万"}, {100000000, "1亿"}, {0, "0"}, {123456.9, "12万"}};
    for (auto [n, text] : cases) EXPECT_EQ(FeiJiMainPanel::ZipNumber(n), text) << n;
}

TEST_F(FeiJiMainPanelTest, TheUpgradeAreaFollowsThePartAndItsRows) {
    // Here c is the level of part 1, which has no further row after level 2, and d is the level of
    // part 2.
    FeiJiMainPanel* panel = OpenWith({{"a", 150}, {"c", 2}, {"d", 0}});
    ASSERT_NE(panel, nullptr);
    const std::string down = std::string(kMain) + "sprDown/";
    // Part 1 at its last level: description and price stay, max mark, no button.
    EXPECT_EQ(Text(down + "txtLevel"), "Lv.2 / 99");
    EXPECT_EQ(Text(down + "txtDesc"), "部件1\n等级2");
    EXPECT_EQ(Text(down + "sprGoldSpend/txtGoldSpend"), "400");
    EXPECT_FALSE(Active(down + "btnLevelUp"));
    EXPECT_TRUE(Active(down + "sprYMJ"));
    EXPECT_FALSE(Active(down + "sprGoldSpend"));
    EXPECT_EQ(panel->downGold, 0);

    // Part 2 at level 0: an empty bar, the price and the button.
    Click(down + "tabs/tab2");
    EXPECT_EQ(panel->nowType, 2);
    EXPECT_EQ(Text(down + "txtLevel"), "Lv.0 / 99");
    EXPECT_FLOAT_EQ(panel->sprProgress->fillAmount(), 0);
    EXPECT_TRUE(Active(down + "btnLevelUp"));
    EXPECT_TRUE(Active(down + "sprGoldSpend"));
    EXPECT_FALSE(Active(down + "sprFree"));
    // The price equals the gold held, so the purchase that follows also covers the exact-amount
    // case.
    EXPECT_EQ(panel->downGold, 150);

    // Gold 150 buys part 2; short of gold for part 1's next level nothing is sent.
    Click(down + "btnLevelUp");
    ASSERT_EQ(Sent(2007).size(), 1u);
    EXPECT_EQ(Sent(2007)[0]["att"], 2);
    EXPECT_EQ(Sent(2007)[0]["free"], false);
    Receive2004({{"roleData", Role({{"a", 100}, {"c", 1}, {"d", 0}})}});
    Click(down + "tabs/tab1");
    EXPECT_EQ(Text(down + "txtLevel"), "Lv.1 / 99");
    session().ClearRequests();
    Click(down + "btnLevelUp");
    // The check is made in the panel: with 100 gold the next level of part 1 is out of reach, so a
    // tip appears and no request leaves.
    EXPECT_EQ(LastTip(), "金币不足");
    EXPECT_TRUE(Sent(2007).empty());

    // A free upgrade with no gold: the free mark, and the request (still "free" false).
    ui->tips.clear();
    Receive2004({{"roleData", Role({{"a", 0}, {"c", 1}, {"f", true}})}});
    EXPECT_TRUE(Active(down + "sprFree"));
    EXPECT_FALSE(Active(down + "sprGoldSpend"));
    Click(down + "btnLevelUp");
    ASSERT_EQ(Sent(2007).size(), 1u);
    // The whole message is compared, so an extra key would fail the test. The time, key and pIn
    // values differ between requests and are copied from the message itself. Part 1 is still the
    // selected tab, hence att 1.
    EXPECT_EQ(Sent(2007)[0], (json{{"pktId", 2007}, {"keyTime", Sent(2007)[0]["keyTime"]}, {"key", Sent(2007)[0]["key"]},
                                   {"pIn", Sent(2007)[0]["pIn"]}, {"att", 1}, {"free", false}}));
    EXPECT_TRUE(ui->tips.empty());
}

TEST_F(FeiJiMainPanelTest, ANewPlayerSeesTheSkinAndAchievementDotsUntilTheirPanelsOpen) {
    // Both tasks are uncollected, but only task 1 lights the dot. Once it is marked as collected
    // further down the dot goes out, although task 7 stays as it is.
    Receive2004({{"taskData", {{{"a", 1}, {"b", 3}, {"c", false}}, {{"a", 7}, {"b", 1}, {"c", false}}}}});
    OpenWith({{"b", 120}, {"i", false}, {"g", 3}, {"p", {2}}});
    const std::string col = std::string(kMain) + "btnContainer/";
    EXPECT_TRUE(Active(col + "btnPiFu/pifuPt"));
    EXPECT_TRUE(Active(col + "btnChengJiu/chengjiuPt"));
    EXPECT_TRUE(Active(col + "btnTask/renwuPt"));
    EXPECT_TRUE(Active(col + "btnQianDao/qiandaoPt"));
    EXPECT_FALSE(Active(col + "btnZhuanShen"));

    Click(col + "btnPiFu");
    Click(col + "btnChengJiu");
    EXPECT_TRUE(ui->Asked(1927));
    EXPECT_TRUE(ui->Asked(1917));
    // Opening a panel stores how far the player has seen: 1 with a single skin, 3 for the step
    // that 120 points reach. The dots compare later data with these marks, so repeating the same
    // skins and points keeps them dark, while a second skin and 300 points light them.
    EXPECT_EQ(localStorage::getItem("pifuTipNum"), "1");
    EXPECT_EQ(localStorage::getItem("chengjiuTipNum"), "3");
    Receive2004({{"roleData", Role({{"b", 120}, {"i", true}, {"p", {2}}})}, {"taskData", {{{"a", 1}, {"c", true}}}}});
    for (const char* dot : {"btnPiFu/pifuPt", "btnChengJiu/chengjiuPt", "btnTask/renwuPt", "btnQianDao/qiandaoPt"})
        EXPECT_FALSE(Active(col + dot)) << dot;
    // A new skin or a new step reached lights them again.
    Receive2004({{"roleData", Role({{"b", 300}, {"p", {2, 3}}, {"c", 20}})}});
    EXPECT_TRUE(Active(col + "btnPiFu/pifuPt"));
    EXPECT_TRUE(Active(col + "btnChengJiu/chengjiuPt"));
    // Hidden at first, the button appears once part 1 has reached level 20.
    EXPECT_TRUE(Active(col + "btnZhuanShen"));
    Click(col + "btnZhuanShen");
    EXPECT_TRUE(ui->Asked(1918));
}

TEST_F(FeiJiMainPanelTest, TheOfflinePanelOpensOncePerPanelAfterFiveMinutes) {
    Receive2004({{"roleData", Role({{"a", 1}})}});
    // The check runs on the panel's first frame, one of no length, so the server clock stands.
    for (int64_t away : {300000, 300001}) {
        ui->asked.clear();
        // Worked out anew on each pass, because tearing down the first panel moves the server
        // clock on by a second.
        pool().feiJiroleVo.lastGetOffLineTime = game().dataPool->GetServerTime() - away;
        ASSERT_TRUE(FeiJiEntry::Open());
        Frame(0.0);
        EXPECT_EQ(ui->Asked(1919), away == 300001) << away;
        // Leaves the second panel open, since the check after the loop needs it to receive another
        // role update.
        if (away == 300001) break;
        ui->Destroy(PANEL_ID::FeiJiMainPanel);
        AdvanceTime(1.0);
    }
    // Once per panel: later role updates do not ask again.
    ui->asked.clear();
    Receive2004({{"roleData", Role({{"l", 0}})}});
    EXPECT_FALSE(ui->Asked(1919));
}

TEST_F(FeiJiMainPanelTest, RunsSlideTheAreasAndTheGoldCounterTakesFlyingGold) {
    FeiJiMainPanel* panel = OpenWith({{"a", 99990}, {"k", 5}});
    ASSERT_NE(panel, nullptr);
    // Starts the run: the lower area slides down to y -600 and the button column out to x -180.
    // The 1.1 s advance lets both movements finish.
    game().evt->CallEvent(110000059, {});
    plat::TweenPosition* down = panel->sprDownTweenPos.Get();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->to, plat::Vec3(0, -600, 0));
    AdvanceTime(1.1);
    EXPECT_EQ(down->gameObject()->localPosition(), plat::Vec3(0, -600, 0));
    EXPECT_EQ(panel->btnContainerTweenPos->gameObject()->localPosition(), plat::Vec3(-180, 0, 0));

    // With guide step 1 finished, the lower area is back at once for step 2.
    panel->feiJiGuideManager->nowStep = 1;
    localStorage::setItem(FeiJiGuideManager::StoreKey(), "1");  // as the run's guide step 2 reads it
    // No time is advanced between this event and the check, so the area must be placed at 48
    // directly instead of sliding there.
    game().evt->CallEvent(110000064, {});
    EXPECT_EQ(down->gameObject()->localPosition(), plat::Vec3(0, 48, 0));

    const plat::Vec3 at = panel->GoldIconPos();
    EXPECT_EQ(at, panel->txtGold->gameObject()->WorldPosition() - panel->gameObject()->WorldPosition() - plat::Vec3(20, 0, 0));
    // Moving the label must not move the answer: the target for flying gold is worked out once and
    // then kept.
    panel->txtGold->gameObject()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(panel->GoldIconPos(), at);
    // 99990 plus 10 reaches 100000, exactly where the display changes to the short form. The
    // counter moves without any answer from the server.
    panel->AddTempGold(10);
    EXPECT_EQ(Text(std::string(kMain) + "top/txtGold"), "10万");
}

// The story depends on a row with systemId -2, which is why the table is filled first. That it has
// played is remembered outside the panel, so destroying the panel and opening a new one does not
// ask for it again.
TEST_F(FeiJiMainPanelTest, TheStoryPlaysOnceForANewRole) {
    tables.staticOpenSystemPool = std::make_unique<StaticOpenSystemPool>();
    tables.staticOpenSystemPool->datapool.emplace_back().systemId = -2;
    OpenWith({});
    EXPECT_TRUE(ui->Asked(3004));
    ui->Destroy(PANEL_ID::FeiJiMainPanel);
    AdvanceTime(1.0);
    ui->asked.clear();
    // The same empty role as before, so the difference comes from the first visit and not from the
    // role data.
    OpenWith({});
    EXPECT_FALSE(ui->Asked(3004));
}

TEST_F(FeiJiMainPanelTest, TheSoundSwitchSurvivesAReopening) {
    OpenWith({{"a", 1}});
    FeiJiAudioManager* audio = FeiJiAudioManager::instance;
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->open);
    Click(std::string(kMain) + "top/audio/checkAudio");
    EXPECT_FALSE(audio->open);
    EXPECT_EQ(localStorage::getItem("feijiyinxiaoopen"), "false");
    ui->Destroy(PANEL_ID::FeiJiMainPanel);
    AdvanceTime(1.0);
    OpenWith({{"a", 1}});
    // The instance is fetched again, as the pointer taken earlier belongs to the destroyed panel's
    // visit.
    ASSERT_NE(FeiJiAudioManager::instance, nullptr);
    EXPECT_FALSE(FeiJiAudioManager::instance->open);
    // The check box must start out matching the stored switch, and setting it up must not write
    // "true" back to the store.
    EXPECT_FALSE(FeiJiMainPanel::instance->checkAudio->Selected());
    EXPECT_EQ(localStorage::getItem("feijiyinxiaoopen"), "false");
}

} // namespace

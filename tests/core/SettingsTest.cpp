/*
 * Exercises the player's settings and the server clock against a running game with its own data
 * folder. Settings travel both ways: tests write a file and load it into ConfigVo, or call a
 * setter and read the file back. The daily counters also depend on the server time, which has to
 * be set before they are loaded or saved. Battle speed and skill switches go through localStorage
 * under keys that begin with the role id. The last test covers the file helpers themselves.
 */
#include <gtest/gtest.h>

#include "core/ConfigVo.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/runtime/Runtime.h"
#include "support/ClientGame.h"
#include "support/LogCapture.h"

using testsupport::ClientGame;

namespace {

class SettingsTest : public ::testing::Test, public ClientGame {
protected:
    DataPool& pool() { return *game().dataPool; }
    ConfigVo& config() { return pool().configVo; }
    // The marker keeps a file that does not exist apart from one that is empty.
    std::string Read(const std::string& name) { return folders().ReadFile(name).value_or("<missing>"); }
    // A failed ASSERT returns from this helper alone, so the test itself carries on to its own
    // checks. ASSERT macros also need a function that returns void.
    void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(folders().WriteFile(name, text)); }
};

TEST_F(SettingsTest, ServerClockFollowsRealTimeAlsoAfterLongUptime) {
    const int64_t t = 1709600000123;
    pool().SetServerTime(t);
    EXPECT_EQ(pool().GetServerTime(), t);
    Frame(1.0);
    EXPECT_EQ(pool().GetServerTime(), t + 1000);

    // 30 days of uptime: a millisecond count of 32 bits would have wrapped long before.
    runtime().clock().realtimeSinceStartup = 30.0 * 86400 + 0.5;
    // Setting the time again takes the present uptime as the new starting point, so the 30 days
    // just skipped are not added to t.
    pool().SetServerTime(t);
    Frame(1.0);
    EXPECT_EQ(pool().GetServerTime(), t + 1000);

    MyDateTime& now = pool().GetNowDate();
    EXPECT_EQ(now.Year(), 2024);
    EXPECT_EQ(now.Day(), 5);
    pool().SetServerTime(t + 86400000);
    // GetNowDate refills one object and returns it each time, so the reference taken earlier moves
    // on to day 6 as well. Code that needs to keep a date has to copy it.
    EXPECT_EQ(&pool().GetNowDate(), &now);
    EXPECT_EQ(now.Day(), 6);
}

// A time set at an end of 64 bits (a server's 9223372036854775807) stays there as the clock
// runs instead of wrapping to the other end.
TEST_F(SettingsTest, ServerClockSetAtAnEndOfSixtyFourBitsStaysThere) {
    // One frame adds 1000 ms. INT64_MAX has no room left and stays put, while INT64_MIN + 500 must
    // still advance to INT64_MIN + 1500, so freezing the clock near either end would fail here.
    for (const int64_t t : {INT64_MAX, INT64_MIN + 500}) {
        pool().SetServerTime(t);
        Frame(1.0);
        EXPECT_EQ(pool().GetServerTime(), t == INT64_MAX ? INT64_MAX : INT64_MIN + 1500) << t;
    }
}

TEST_F(SettingsTest, LoadMusicConfigTakesOnlyTheLinesThatAreThere) {
    // musicConfig holds one of its two lines, so the music goes off and the sound setting keeps
    // its value. The files mix \n and \r\n on purpose: both have to split into clean lines, or
    // "close" would carry a stray \r and not match.
    Write("musicConfig", "close\n");
    Write("eftConfig", "close\n");
    Write("yuyinConfig", "close\r\nclose");
    Write("buzhenConfig", "1,2,3,4,5\r\n");
    game().LoadMusicConfig();
    EXPECT_FALSE(config().YinYue());
    EXPECT_TRUE(config().YinXiao());
    EXPECT_TRUE(config().ShowEffect()); // one line of three: ignored
    EXPECT_FALSE(config().GetMaiKeFeng());
    EXPECT_FALSE(config().GetYangShengQi());
    EXPECT_EQ(config().buzhen, "1,2,3,4,5");

    // Two lines are enough for eftConfig to be applied, where the single line above was not.
    Write("eftConfig", "close\nclose\n");
    game().LoadMusicConfig();
    EXPECT_FALSE(config().ShowEffect());
    EXPECT_FALSE(config().ShowHP());
    EXPECT_EQ(config().showHpText, "close");

    Write("musicConfig", "on\n"); // neither open nor close: off
    game().LoadMusicConfig();
    EXPECT_FALSE(config().YinYue());
}

TEST_F(SettingsTest, SettersSaveTheirFileWhole) {
    // One setter rewrites the whole file, so the setting that was not touched is saved too, here
    // as "open" on the first line. Lines are joined by \r\n and the file ends in a bare \n.
    config().SetYinXiao(false);
    EXPECT_EQ(Read("musicConfig"), "open\r\nclose\n");
    config().SetShowHPText(true);
    EXPECT_EQ(Read("eftConfig"), "open\r\nopen\r\nopen\n");
    config().SetMaiKeFeng(false);
    EXPECT_EQ(Read("yuyinConfig"), "close\r\nopen\n");

    config().ChangeYaoGan();
    EXPECT_EQ(config().useYaogan, "1");
    config().SetTuiJianIndex(12);
    EXPECT_EQ(config().GetTuiJianIndex(), 12);

    // The length is judged in characters. Counted in bytes, these twelve would pass a minimum of
    // five; instead neither the file nor the field changes.
    GameMain::SaveBuZhenConfig("一二三四"); // four characters, twelve bytes
    EXPECT_EQ(Read("buzhenConfig"), "<missing>");
    EXPECT_EQ(config().buzhen, "");
    GameMain::SaveBuZhenConfig("一二三四五");
    EXPECT_EQ(Read("buzhenConfig"), "一二三四五\n");
    EXPECT_EQ(config().buzhen, "一二三四五");
}

// 2024-03-05 00:00 in UTC+8, in milliseconds.
constexpr int64_t kMarch5 = 1709568000000;
constexpr int64_t kHour = 3600000, kMinute = 60000;

TEST_F(SettingsTest, TimesFileRestoredOnlyOnTheSameUtc8Day) {
    // Builds a file in its line order: three counters, the save time on the fourth line, then up
    // to three more counters. The default tail gives the full seven lines; a shorter one stands
    // for a file that ends early.
    const auto file = [](int64_t saved, const std::string& tail = "\r\n4\r\n5\r\n6") {
        return "7\r\n8\r\n9\r\n" + std::to_string(saved) + tail + "\n";
    };
    // UTC midnight is 08:00 in UTC+8, so 07:00 and 09:00 share a day here but not in UTC. Another
    // day sets the counters to 20 and 3s, and 31 days after March 5 is April 5, which comparing
    // the day of the month alone would take for the same day. A file with a damaged number changes
    // nothing, not even from its good lines.
    const struct {
        const char* what;
        std::string text;
        int64_t now;
        int expect[6]; // shuaxin, gold, rmb, goldOne, rmbOne, lingdi
    } cases[] = {
        {"same day", file(kMarch5 + 10 * kHour), kMarch5 + 20 * kHour, {7, 8, 9, 4, 5, 6}},
        {"across UTC midnight, same UTC+8 day", file(kMarch5 + 7 * kHour), kMarch5 + 9 * kHour, {7, 8, 9, 4, 5, 6}},
        {"23:59 then 00:01", file(kMarch5 + 23 * kHour + 59 * kMinute), kMarch5 + 24 * kHour + kMinute,
         {20, 3, 3, 3, 3, 3}},
        {"a month later", file(kMarch5 + 10 * kHour), kMarch5 + 31 * 24 * kHour + 10 * kHour, {20, 3, 3, 3, 3, 3}},
        {"six lines", file(kMarch5, "\r\n4\r\n5"), kMarch5 + kHour, {7, 8, 9, 4, 5, 3}},
        {"seventh line empty", file(kMarch5, "\r\n4\r\n5\r\n"), kMarch5 + kHour, {7, 8, 9, 4, 5, 3}},
        {"four lines", file(kMarch5, ""), kMarch5 + kHour, {7, 8, 9, 11, 12, 3}},
        {"three lines", "7\r\n8\r\n9\n", kMarch5, {1, 2, 3, 11, 12, 13}},
        {"damaged counter", file(kMarch5, "\r\nx\r\n5\r\n6"), kMarch5 + kHour, {1, 2, 3, 11, 12, 13}},
        {"damaged save time", "7\r\n8\r\n9\r\nnoon\n", kMarch5, {1, 2, 3, 11, 12, 13}},
    };
    pool().roleId = 77;
    for (const auto& c : cases) {
        ConfigVo& v = config();
        // The starting values differ from those in the files and from the 20 and 3 of a new day,
        // so each result shows where it came from. With four lines, 11 and 12 survive but the last
        // counter becomes 3, not 13. They are set anew for each case because the settings record
        // carries over.
        v.shuaxinTimes = 1, v.chouquGoldTimes = 2, v.chouquRmbTimes = 3;
        v.chouquGoldOneTimes = 11, v.chouquRmbOneTimes = 12, v.lingdiGouMaiTimes = 13;
        Write("77timesConfig", c.text);
        pool().SetServerTime(c.now);
        GameMain::LoadTimesConfig();
        const int got[6] = {v.shuaxinTimes, v.chouquGoldTimes, v.chouquRmbTimes,
                            v.chouquGoldOneTimes, v.chouquRmbOneTimes, v.lingdiGouMaiTimes};
        // Copied into vectors because EXPECT_EQ on plain arrays would compare addresses, not
        // contents.
        EXPECT_EQ(std::vector<int>(got, got + 6), std::vector<int>(c.expect, c.expect + 6)) << c.what;
    }
}

TEST_F(SettingsTest, TimesFileRoundTripPerAccount) {
    pool().SetServerTime(kMarch5 + kHour);
    pool().roleId = 5;
    config().shuaxinTimes = 17;
    config().chouquRmbOneTimes = 0;
    config().lingdiGouMaiTimes = 1;
    GameMain::SaveTimesConfig();
    // Counters not set above are saved with their starting value of 3. The 0 has to survive as a
    // real value and not be taken for an absent one.
    EXPECT_EQ(Read("5timesConfig"), "17\r\n3\r\n3\r\n" + std::to_string(kMarch5 + kHour) + "\r\n3\r\n0\r\n1\n");

    pool().roleId = 6; // another account on the device has no file: nothing changes
    GameMain::LoadTimesConfig();
    EXPECT_EQ(config().shuaxinTimes, 17);

    // A fresh record drops the 17 still in memory, so the checks below can be met just by reading
    // the file.
    config() = ConfigVo();
    pool().roleId = 5;
    GameMain::LoadTimesConfig();
    EXPECT_EQ(config().shuaxinTimes, 17);
    EXPECT_EQ(config().chouquRmbOneTimes, 0);
    EXPECT_EQ(config().lingdiGouMaiTimes, 1);
}

TEST_F(SettingsTest, PerRoleBattleSpeedAndSkillSwitches) {
    UIDataModel& ui = *pool().uiData;
    // With nothing stored for the role the speed is 1. A stored one is returned and also kept in
    // nowBattleSpeed.
    EXPECT_EQ(ui.GetNowBattleSpeed("r1"), 1);
    localStorage::setItem("r1nowBattleSpeed", "2");
    localStorage::setItem("r2nowBattleSpeed", "3");
    EXPECT_EQ(ui.GetNowBattleSpeed("r1"), 2);
    EXPECT_EQ(ui.nowBattleSpeed, 2);
    EXPECT_EQ(ui.GetNowBattleSpeed("r2"), 3);
    {
        testsupport::LogCapture log;
        // Text that is not a number falls back to 1 and logs a message naming the key.
        localStorage::setItem("r3nowBattleSpeed", "fast");
        EXPECT_EQ(ui.GetNowBattleSpeed("r3"), 1);
        EXPECT_TRUE(log.Contains("r3nowBattleSpeed"));
    }

    localStorage::setItem("r1#showSkillEft", "false");
    ui.GetSetting("r1");
    EXPECT_FALSE(ui.showSkillEft);
    EXPECT_TRUE(ui.showSkillYinXiao);
    // r2 has nothing stored, so its switch must return to true; keeping the value left by r1 would
    // carry one role's choice over to another.
    ui.GetSetting("r2");
    EXPECT_TRUE(ui.showSkillEft);

    // A reset makes a fresh screen state; the settings record stays.
    config().SetYinYue(false);
    // Init replaces the object behind uiData, so the checks after it go through pool() again and
    // not through the ui reference taken at the top.
    pool().Init();
    EXPECT_NE(pool().uiData.get(), nullptr);
    EXPECT_EQ(pool().uiData->nowBattleSpeed, 1);
    EXPECT_EQ(pool().uiData->xuezhanShouFaData.key.size(), 6u);
    EXPECT_FALSE(config().YinYue());
}

TEST_F(SettingsTest, FileOperationsStayInTheDataFolder) {
    // CreateFile adds the closing \n and LoadFile does not count it as a further line. An empty
    // text therefore reads back as one empty line, while a missing file gives no lines at all.
    // "sub/" and "sub" reach the same folder.
    EXPECT_TRUE(Tools::CreateFile("", "a", "x\r\ny"));
    EXPECT_EQ(Read("a"), "x\r\ny\n");
    EXPECT_EQ(localStorage::LoadFile("", "a"), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(Tools::CreateFile("sub/", "b", ""));
    EXPECT_EQ(Tools::LoadFile("sub", "b"), (std::vector<std::string>{""}));
    EXPECT_TRUE(Tools::LoadFile("", "none").empty());

    // The explicit length of 5 keeps the zero byte inside the string; a plain literal would stop
    // at "ab". The count of 4 then drops the d.
    EXPECT_TRUE(Tools::CreateByteFile("", "bin", std::string("ab\0cd", 5), 4));
    EXPECT_EQ(Read("bin"), std::string("ab\0c", 4));
    testsupport::LogCapture log;
    EXPECT_FALSE(Tools::CreateByteFile("", "bin", "ab", 3)); // more than given: old file kept
    EXPECT_EQ(Read("bin"), std::string("ab\0c", 4));

    EXPECT_TRUE(Tools::DeleteFile("", "a"));
    EXPECT_TRUE(Tools::DeleteFile("", "a")); // already gone: no error
    EXPECT_EQ(Read("a"), "<missing>");

    // A parent folder and an absolute name are both refused with false.
    EXPECT_FALSE(Tools::CreateFile("..", "escape", "x"));
    EXPECT_FALSE(Tools::CreateFile("", "/tmp/escape", "x"));
    EXPECT_FALSE(log.Errors().empty());
}

} // namespace

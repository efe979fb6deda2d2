/*
 * Sends success messages through the event system and checks what the UI manager makes of them:
 * tip texts, opened panels, dialogs and calls to its hooks. The fixture replaces the hooks with
 * ones that write to a shared list, seen, so a test can compare both which ran and in what order.
 * Most message types are covered by one table, with Reset between rows; those that need clicks,
 * listeners or open screens have tests of their own.
 */
#include "UiFixture.h"

#include <nlohmann/json.hpp>

#include "core/Opcodes.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/ConfirmPanel.h"

namespace {

// A message's four fields and everything it should cause. An empty list is a check too: that kind
// of effect must not occur.
struct Case {
    int a, b;
    const char* c;
    int d;
    std::vector<std::string> tips;
    std::vector<int> panels;       // opened, in order
    std::vector<std::string> seen; // reward displays and other hooks, in order
};

} // namespace

class SuccessTipTest : public UiTest {
protected:
    SuccessTipTest() {
        for (int id : {1002, 2008, 1023, 1035, 1113, 1155, 1088, 1084}) AddPanel(id, false);
        // The prefix tells the hooks apart in seen, and the text after it shows that the reward
        // string arrived unchanged.
        UIManager::hooks.rewardTips = [this](const std::string& r) { seen.push_back("tips:" + r); };
        UIManager::hooks.fillLightPanel = [this](plat::GameObject*, const std::string& r) { seen.push_back("light:" + r); };
        UIManager::hooks.fillJiZiHuiShou = [this](plat::GameObject*, const std::string& r) { seen.push_back("jizi:" + r); };
        tables.staticItemPool = std::make_unique<StaticItemPool>();
        StaticItemVo& potion = tables.staticItemPool->datapool.emplace_back();
        // The type 9 row of the table sends this id and expects the name below in its tip.
        potion.recordId = 10001;
        potion.name = "经验药水";
        UIManager::hooks.squadName = [] { return std::string("烈火"); };
        UIManager::hooks.clearSquad = [this] { seen.push_back("clearSquad"); };
        UIManager::hooks.addAchId = [this](int id) { seen.push_back("ach:" + std::to_string(id)); };
        UIManager::hooks.reportSuccessTip = [this](const std::string&, int req) { seen.push_back("report:" + std::to_string(req)); };
        UIManager::hooks.reportLogout = [this] { seen.push_back("logout"); };
        // Quitting becomes an entry in the list, so the test process goes on running.
        UIManager::hooks.quit = [this] { seen.push_back("quit"); };
        UIManager::hooks.setTixiaxian = [this] { seen.push_back("tixiaxian"); };
    }

    void Send(int a, int b, const std::string& c, int d) {
        const nlohmann::json msg = {{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", a}, {"b", b}, {"c", c}, {"d", d}};
        // The event carries a pointer to a local, which is valid only until CallEvent returns, so
        // a listener must not keep it.
        events.CallEvent(Opcodes::RESPONSE_SUCCESS_PACKAGE, EventParam(&msg));
    }

    // Closes what the last row opened and runs a frame, so that each row is judged on its own
    // effects.
    void Reset() {
        seen.clear();
        ui->tips.clear();
        for (int id : OpenIds()) ui->DestroyInt(id);
        Step();
    }

    std::vector<std::string> seen;
};

TEST_F(SuccessTipTest, EachTypeGivesItsTipDialogOrPanel) {
    // For type 1, d picks the effect and is reported first. The first two rows hold the same
    // rewards in a different order: with 5|10001|1 in front panel 1002 opens, with it second the
    // reward tips show. An unknown d such as 999 also falls back to reward tips. For type 2, b is
    // the amount: 500 gives the tip and a light panel filled with 1|0|500. Rows with empty lists,
    // such as type 99, are messages that must pass without effect.
    const std::vector<Case> cases = {
        {1, 0, "5|10001|1#1|0|100", 3, {}, {1002}, {"report:3"}},
        {1, 0, "1|0|100#5|10001|1", 3, {}, {}, {"report:3", "tips:1|0|100#5|10001|1"}},
        {1, 0, "5|x|1", 3, {}, {}, {"report:3", "tips:5|x|1"}},
        {1, 3, "1|0|5", 7, {}, {1002}, {"report:7"}},
        {1, 2, "1|0|5", 7, {}, {}, {"report:7"}},
        {1, 0, "1|0|5", 999, {}, {}, {"report:999", "tips:1|0|5"}},
        {1, 2, "1|0|5", 35, {}, {2008}, {"report:35", "tips:1|0|5", "light:1|0|5"}},
        {1, 0, "1|0|5", 44, {}, {2008}, {"report:44", "light:1|0|5"}},
        {1, 77, "", 254, {}, {}, {"report:254", "ach:77"}},
        {1, 1, "", 265, {}, {1023}, {"report:265"}},
        {1, 0, "", 276, {}, {1035}, {"report:276"}},
        {1, 8, "", 290, {}, {1113}, {"report:290"}},
        {1, 5, "3|1|1", 298, {}, {1155}, {"report:298", "jizi:3|1|1"}},
        {1, 0, "1|0|9", 32, {}, {2008}, {"report:32", "light:1|0|9"}},
        {2, 500, "", 0, {"购买成功,金币+500"}, {2008}, {"light:1|0|500"}},
        {3, 1, "", 0, {"更改名称成功"}, {}, {}},
        {3, 0, "", 0, {"更改名称失败，名称重复或者存在非法字符"}, {}, {}},
        {9, 10001, "5", 0, {"购买成功,经验药水+5"}, {}, {}},
        {10, 60, "", 0, {"购买成功,体力+60"}, {}, {}},
        {12, 4, "", 0, {"邀请已发送"}, {}, {}},
        {12, 5, "", 0, {}, {}, {}},
        {14, 0, "", 0, {"邮件发送失败，用户不存在"}, {}, {}},
        {15, 3, "", 0, {"激活成功"}, {}, {}},
        {17, 1, "城池被攻破", 0, {"城池被攻破"}, {}, {}},
        {17, 2, "城池被攻破", 0, {}, {}, {}},
        {18, 0, "1|0|50", 0, {}, {}, {"tips:1|0|50"}},
        {19, 0, "", 0, {"战斗次数购买成功"}, {}, {}},
        {20, 0, "success", 0, {"充值成功"}, {}, {}},
        {20, 0, "fail", 0, {"充值失败，点券不足"}, {}, {}},
        {20, 0, "other", 0, {}, {}, {}},
        {21, 4, "", 0, {"小队创建成功"}, {}, {}}, // 137 has no template
        {21, 7, "", 0, {}, {}, {}},
        {21, 13, "", 0, {"你加入烈火的申请已通过"}, {}, {}},
        {21, 17, "", 0, {"申请成功，您现在是烈火的一员啦"}, {}, {}},
        {23, 0, "", 0, {"物品信息已过期"}, {}, {}},
        {26, 4, "", 0, {"家园不存在"}, {}, {}},
        {27, 0, "维护公告", 0, {"维护公告"}, {}, {}},
        {99, 0, "", 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        Reset();
        Send(c.a, c.b, c.c, c.d);
        const std::string label = "a=" + std::to_string(c.a) + " b=" + std::to_string(c.b) + " d=" + std::to_string(c.d);
        // These checks do not stop the test, so one wrong row does not hide the rows after it.
        EXPECT_EQ(ui->tips, c.tips) << label;
        EXPECT_EQ(OpenIds(), c.panels) << label;
        EXPECT_EQ(seen, c.seen) << label;
    }
}

TEST_F(SuccessTipTest, LevelUpRewardShowsOnce) {
    Send(18, 0, "1|0|50", 0);
    // A second, unrelated message follows to show that the stored reward was used up by the first
    // and is not displayed again.
    Send(19, 0, "", 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"tips:1|0|50"}));
    EXPECT_TRUE(ui->levelUpReward.empty());
}

TEST_F(SuccessTipTest, KickedOutFromSquadClosesItsScreensAndClearsTheRecord) {
    int squadLeft = 0;
    struct L {
        int* n;
        void On(const EventParam&) { ++*n; }
    } l{&squadLeft};
    // Nothing in this test sends RESPONSE_GROUP_INFO, so the single count at the end shows that
    // handling the kick-out raises that event itself.
    events.AddListener(Opcodes::RESPONSE_GROUP_INFO, CallBackFunctionWithObject(&l, &L::On));
    ui->Create(PANEL_ID::ZuDuiTeamPanel);
    ui->Create(PANEL_ID::ZuDuiSearchPanel);
    Send(21, 9, "", 0);
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"你被踢出小队"}));
    EXPECT_TRUE(OpenIds().empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"clearSquad"}));
    EXPECT_EQ(squadLeft, 1);
}

TEST_F(SuccessTipTest, BanAndKickOutAreDialogsAndBothKickOutButtonsQuit) {
    Send(-1, 0, "", 0);
    ASSERT_TRUE(ui->HasConfirmPanel());
    EXPECT_EQ(ui->nowConfirmPanel->txtDesc->text(), "该账号已被封禁!");
    // Dismissing the ban dialog has no effect on the hooks, unlike either button of the kick-out
    // dialog below.
    ui->PressConfirmCancel();
    EXPECT_TRUE(seen.empty());

    for (const char* button : {"btnOK", "btnCancel"}) {
        AdvanceTime(1.0);
        // Without this the second round would also see the three entries of the first.
        seen.clear();
        Send(25, 0, "", 0);
        ASSERT_TRUE(ui->HasConfirmPanel());
        EXPECT_EQ(ui->nowConfirmPanel->txtDesc->text(), "你的账号在其他地方登陆，你被踢下线!");
        Step();
        ASSERT_TRUE(driver.Click(std::string("UIRoot/Center/ConfirmPanel/Window/") + button)) << driver.lastError();
        EXPECT_EQ(seen, (std::vector<std::string>{"logout", "tixiaxian", "quit"})) << button;
    }
}

TEST_F(SuccessTipTest, MalformedMessageIsLoggedAndShowsNothing) {
    // The first message has text where a number belongs and lacks b, c and d; the second event
    // carries an int in place of a message pointer. An exception that escaped CallEvent would fail
    // the test too.
    const nlohmann::json bad = {{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", "x"}};
    events.CallEvent(Opcodes::RESPONSE_SUCCESS_PACKAGE, EventParam(&bad));
    events.CallEvent(Opcodes::RESPONSE_SUCCESS_PACKAGE, EventParam(42));
    EXPECT_TRUE(ui->tips.empty());
    EXPECT_TRUE(OpenIds().empty());
}

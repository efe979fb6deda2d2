/*
 * Drives the rename dialog from typed text to request 251 and the server's reply, and tests the
 * RenameRule helper by itself. Some rules are checked when OK is pressed and others after the
 * player accepts the price, so each case records whether the confirm opened as well as the final
 * tip. The dialog closes on a successful reply, not on sending.
 */
#include "SettingsFixture.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hub/role/RenamePanel.h"
#include "hub/role/RenameRule.h"

namespace {

class RenamePanelTest : public SettingsTest {
protected:
    // 120 diamonds cover the price of 100, so a test fails for lack of money only when it lowers
    // the amount itself.
    RenamePanelTest() {
        tables.pbzList = {"坏蛋", "fuck"};
        pool().roleVo.rmb = 120;
    }
    // Types the name, presses OK and answers the confirm, if one opens.
    void Try(RenamePanel* p, const std::string& name) {
        // Old entries are dropped first, so whatever the lists hold afterwards belongs to this
        // attempt. The answered confirm stays in the list, which lets the caller see that one was
        // opened.
        ui->tips.clear();
        ui->confirms.clear();
        p->inputName->SetValue(name);
        Click(p->btnOK.Get());
        if (!ui->confirms.empty()) {
            EXPECT_EQ(ui->confirms.back().text, "消耗100钻石修改名字?");
            ui->confirms.back().ok(EventParam());
            Step();
        }
    }
};

} // namespace

// An empty name, a banned word and a forbidden character stop before the confirm. Length, reserved
// words and the diamond balance are judged after it. Length counts characters, not bytes: four
// Chinese characters and two letters make 6 and pass, one more letter makes 7 and fails. The
// reserved word GM is matched by case, so the lower-case form passes.
TEST_F(RenamePanelTest, NameRules) {
    struct Case {
        std::string name;
        int diamonds;
        std::string tip; // empty: request 251 sent
        bool confirm;
    } cases[] = {
        {"", 120, "用户名不能为空", false},
        {"ab坏蛋c", 120, "存在敏感字符:坏蛋", false},
        {"a b", 120, "昵称只能输入中文、英文、数字以及下划线", false},
        {"勇者之名ab", 120, "", true},
        {"勇者之名abc", 120, "用户名长度不能超过6", true},
        {"gm勇者", 120, "", true},
        {"GM勇者", 120, "用户名不允许存在[GM]", true},
        {"系统勇者", 120, "用户名不允许存在[系统]", true},
        {"官方a", 120, "用户名不允许存在[官方]", true},
        {"勇者", 99, "钻石不足", true},
    };
    auto* p = Open<RenamePanel>(PANEL_ID::RenamePanel);
    ASSERT_TRUE(p);
    for (const Case& c : cases) {
        // Set for each case, because the last one needs 99, one short of the price.
        pool().roleVo.rmb = c.diamonds;
        session().ClearRequests();
        Try(p, c.name);
        EXPECT_EQ(!ui->confirms.empty(), c.confirm) << c.name;
        if (c.tip.empty()) {
            ASSERT_EQ(Sent(251).size(), 1u) << c.name;
            EXPECT_EQ(Sent(251)[0]["roleName"], c.name);
            EXPECT_TRUE(ui->tips.empty()) << c.name;
        } else {
            EXPECT_TRUE(Sent(251).empty()) << c.name;
            EXPECT_EQ(ui->tips, std::vector<std::string>{c.tip}) << c.name;
        }
    }
}

TEST_F(RenamePanelTest, TheDialogStaysUntilTheServerTakesTheName) {
    auto* p = Open<RenamePanel>(PANEL_ID::RenamePanel);
    ASSERT_TRUE(p);
    Try(p, "新名字");
    ASSERT_EQ(Sent(251).size(), 1u);
    ui->tips.clear();
    // A refused name shows a tip and leaves the dialog open for another try. The accepted reply
    // below also updates the stored role name.
    Receive({{"pd", Opcodes::RESPONSE_CREATE_ROLE}, {"ok", false}, {"roleName", "新名字"}, {"templateId", 80000001}});
    EXPECT_EQ(ui->tips, std::vector<std::string>{"该名字已被使用"});
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::RenamePanel));
    ui->tips.clear();
    Receive({{"pd", Opcodes::RESPONSE_CREATE_ROLE}, {"ok", true}, {"roleName", "新名字"}, {"templateId", 80000001}});
    EXPECT_EQ(ui->tips, std::vector<std::string>{"修改成功"});
    EXPECT_EQ(pool().roleVo.roleName, "新名字");
    // The panel is gone after a further step, so its absence is not checked straight after the
    // reply.
    Step();
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::RenamePanel));
}

TEST(RenameRule, FirstHitByStartThenLengthAndOnlyUpToTheLongestWord) {
    // The empty word in the list must be ignored. If it matched, the harmless text below would
    // give a hit at position 0 instead of nullopt.
    RenameRule rule({"bc", "b", "abcd", "", "字词"});
    EXPECT_EQ(rule.FindBanned("xabcd"), "abcd");   // starts before "b" and "bc"
    EXPECT_EQ(rule.FindBanned("xbcd"), "b");       // same start: the shorter first
    EXPECT_EQ(rule.FindBanned("zz字词b"), "字词"); // by start position first
    EXPECT_EQ(rule.FindBanned("clean"), std::nullopt);
    EXPECT_EQ(RenameRule({}).FindBanned("anything"), std::nullopt);
    EXPECT_TRUE(RenameRule::MatchesPattern("勇者_a1Z"));
    EXPECT_FALSE(RenameRule::MatchesPattern("勇者!"));
    EXPECT_FALSE(RenameRule::MatchesPattern("\xe9\xbe\xa6")); // U+9FA6, just past the range
}

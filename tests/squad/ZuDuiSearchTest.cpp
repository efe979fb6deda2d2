/*
 * Covers the ways into a squad: the search list, founding with its name checks, renaming, and
 * invitation links. Clicks pass through the tips and confirmation prompts kept by the fixture, and
 * the tests then read the requests under 45, where "operate" tells the action. Applications
 * already pending come from "b" of the adventure message and limit further ones to three in all.
 * Spending is reported only when a server message confirms it, so those tests play the answers as
 * well.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SquadFixture.h"
#include "core/Opcodes.h"
#include "platform/widgets/UISprite.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/ZuDuiCreateTeamPanel.h"
#include "squad/panels/ZuDuiJoinLink.h"
#include "squad/panels/ZuDuiRenamePanel.h"
#include "squad/panels/ZuDuiSearchBar.h"
#include "squad/panels/ZuDuiSearchPanel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {
using json = nlohmann::json;

// One squad of the list message: "a" is the id, "d" the number of members and "f" the leader's
// name.
json Entry(int id, const std::string& name, int members) {
    return {{"a", id}, {"b", name}, {"c", 1000}, {"d", members}, {"e", 0}, {"f", "队长"}, {"g", 7}};
}

// Reads whether a button is greyed: 0 when it is, 1 when normal. A missing object or sprite gives
// -1, which matches neither.
float Red(plat::GameObject* go) {
    auto* s = go ? go->GetComponent<plat::UISprite>() : nullptr;
    return s ? s->color().r : -1;
}
} // namespace

class ZuDuiSearchTest : public SquadTest {
protected:
    // Opening the panel sends the list request by itself; the message received here plays the
    // server's answer.
    ZuDuiSearchPanel* OpenList(const json& list) {
        auto* p = Open<ZuDuiSearchPanel>(PANEL_ID::ZuDuiSearchPanel);
        Receive(json{{"pd", ZuDuiModel::kListPd}, {"groupList", list}});
        Frame(); // the rows start
        return p;
    }
    // Gives null when the panel, the scroller or the bar is missing, since dynamic_cast passes a
    // null on, so tests can assert on the row alone.
    ZuDuiSearchBar* Row(ZuDuiSearchPanel* p, int i) {
        EndlessScrollerBar* bar = p && p->scroller.Get() ? p->scroller.Get()->GetBar(i) : nullptr;
        return dynamic_cast<ZuDuiSearchBar*>(bar);
    }
};

TEST_F(ZuDuiSearchTest, ListKeepsTheFirstOfEachSquadAndGuardsFullSquads) {
    // Squad 1 comes twice and the first entry stays, giving two rows. 29 members leave a place
    // free, while 30 is full.
    ZuDuiSearchPanel* p = OpenList({Entry(1, "甲", 29), Entry(2, "乙", 30), Entry(1, "丙", 3)});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Sent(45)[0]["operate"], 1);
    ASSERT_EQ(p->scroller.Get()->datas.size(), 2u);
    ZuDuiSearchBar* open = Row(p, 0);
    ZuDuiSearchBar* full = Row(p, 1);
    ASSERT_TRUE(open && full);
    EXPECT_EQ(Text(open, "txtName"), "甲");
    EXPECT_EQ(Text(full, "txtNum"), "30/30");
    Click(full->btnJoin.Get());
    EXPECT_EQ(LastTip(), "小队已满");
    EXPECT_TRUE(ui->confirms.empty());
    Click(open->btnJoin.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "同时只能申请3支小队，当前已申请0支，是否继续申请甲小队");
    ui->PressOK();
    Frame();
    EXPECT_EQ(Sent(45).back()["operate"], 4);
    EXPECT_EQ(Sent(45).back()["param"], 1);
    EXPECT_EQ(LastTip(), "申请已发送");
    // No answer from the server has come yet: the row switches to pending as soon as the request
    // is sent.
    EXPECT_TRUE(Active(open, "btnShenQingZhong"));
    EXPECT_FALSE(Active(open, "btnJoin"));
}

TEST_F(ZuDuiSearchTest, PendingApplicationsLimitTheNextOne) {
    Receive(Adventure(1, {{"b", {7, 8}}}));
    ZuDuiSearchPanel* p = OpenList({Entry(1, "甲", 3), Entry(7, "庚", 3)});
    // Squad 7 is already in the pending list, so its row starts with the withdraw button and not
    // the join button.
    ASSERT_TRUE(Row(p, 1) && Active(Row(p, 1), "btnShenQingZhong"));
    Click(Row(p, 0)->btnJoin.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "同时只能申请3支小队，当前已申请2支，是否继续申请甲小队");
    Receive(Adventure(1, {{"b", {7, 8, 9}}}));
    // The first prompt was never answered. It is cleared so that an empty list afterwards proves
    // the second click raised none.
    ui->confirms.clear();
    Click(Row(p, 0)->btnJoin.Get());
    EXPECT_EQ(LastTip(), "申请列表已满");
    EXPECT_TRUE(ui->confirms.empty());
    Click(Row(p, 1)->btnShenQingZhong.Get());
    EXPECT_EQ(ui->confirms.back().text, "是否撤销申请");
    ui->PressOK();
    Frame();
    EXPECT_EQ(Sent(45).back()["operate"], 14);
    EXPECT_EQ(Sent(45).back()["param"], 7);
}

TEST_F(ZuDuiSearchTest, RefreshWaitsTenSecondsAcrossOpenings) {
    // Moves well past ten seconds first, so that no earlier wait holds the button.
    AdvanceTime(20);
    ZuDuiSearchPanel* p = OpenList({});
    Click(p->btnReflesh.Get());
    Click(p->btnReflesh.Get()); // ignored while waiting
    // One request from opening and one from the first click.
    EXPECT_EQ(Sent(45).size(), 2u);
    ui->Destroy(PANEL_ID::ZuDuiSearchPanel);
    AdvanceTime(4);
    session().ClearRequests();
    p = Open<ZuDuiSearchPanel>(PANEL_ID::ZuDuiSearchPanel);
    ASSERT_NE(p, nullptr);
    // Opening asks for the list even during the wait; only the button is held back. The countdown
    // goes on from the earlier click and does not start over.
    EXPECT_EQ(Sent(45).size(), 1u);
    EXPECT_EQ(Red(p->btnReflesh.Get()), 0.0f);
    EXPECT_EQ(Text(p, "Window/btnReflesh/txtTime"), "5");
    AdvanceTime(6);
    EXPECT_FALSE(Active(p, "Window/btnReflesh/txtTime"));
    EXPECT_EQ(Red(p->btnReflesh.Get()), 1.0f);
    // Search sends the text as typed; an empty text nothing.
    Click(p->btnSearch.Get());
    EXPECT_EQ(Sent(45).size(), 1u);
    p->inputName.Get()->SetValue(" 龙 ");
    Click(p->btnSearch.Get());
    EXPECT_EQ(Sent(45).back()["operate"], 11);
    EXPECT_EQ(Sent(45).back()["paramString"], " 龙 ");
}

class ZuDuiNameTest : public SquadTest {};

TEST_F(ZuDuiNameTest, FoundingTestsTheNameInOrder) {
    // The name "坏字眼" contains all three entries, and the tip must give the longest, not the one
    // that stands first in the list.
    tables.pbzList = {"坏字", "坏字眼", "字眼"};
    // The checks run in this order: empty, too long, forbidden word, other than Chinese, too
    // little xuejing. Length counts characters, not bytes, so four Chinese characters pass. The
    // bad names come with the full price of 100 in hand, and only the valid one is a single unit
    // short.
    struct Case {
        std::string name;
        int xuejing;
        std::string tip;
    } cases[] = {
        {"", 100, "队伍名称不能为空"},
        {"一二三四五", 100, "队伍名称长度不能超过4"},
        {"龙族字眼", 100, "存在非法字符:字眼"},
        {"坏字眼", 100, "存在非法字符:坏字眼"},
        {"龙a族", 100, "队伍名称只能输入中文"},
        {"龙族", 99, "血精不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().dataPool->roleVo.xuejing = c.xuejing;
        auto* p = Open<ZuDuiCreateTeamPanel>(PANEL_ID::ZuDuiCreateTeamPanel);
        ASSERT_NE(p, nullptr);
        p->inputTeamName.Get()->SetValue(c.name);
        Click(p->btnOK.Get());
        EXPECT_EQ(LastTip(), c.tip);
        // A refusal leaves the panel open so the name can be corrected.
        EXPECT_TRUE(IsOpen(PANEL_ID::ZuDuiCreateTeamPanel));
        ui->Destroy(PANEL_ID::ZuDuiCreateTeamPanel);
        Frame();
    }
    EXPECT_TRUE(Sent(45).empty());
}

TEST_F(ZuDuiNameTest, FoundingIsReportedOnceTheServerTakesIt) {
    // Founds a squad through the panel and checks on the way that a name of acceptable length
    // shows no warning.
    auto found = [this](const std::string& name) {
        auto* p = Open<ZuDuiCreateTeamPanel>(PANEL_ID::ZuDuiCreateTeamPanel);
        p->inputTeamName.Get()->SetValue(name);
        EXPECT_TRUE(Active(p, "Window/txtWarn") == false);
        Click(p->btnOK.Get());
    };
    found("龙族之光");
    EXPECT_FALSE(IsOpen(PANEL_ID::ZuDuiCreateTeamPanel));
    EXPECT_EQ(Sent(45).back()["operate"], 2);
    EXPECT_EQ(Sent(45).back()["paramString"], "龙族之光");
    EXPECT_TRUE(trades.empty());
    // The answer with "b" 1 refuses the founding and also forgets it. The next one, with "b" 4,
    // therefore finds nothing to report; the same message counts only after another founding has
    // been sent.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 21}, {"b", 1}, {"c", ""}, {"d", 45}});
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 21}, {"b", 4}, {"c", ""}, {"d", 45}});
    EXPECT_TRUE(trades.empty()); // refused: nothing was spent
    found("龙族");
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 21}, {"b", 4}, {"c", ""}, {"d", 45}});
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].type, "创建小队");
    EXPECT_EQ(trades[0].coin, "19");
    EXPECT_EQ(trades[0].amount, -100);
    EXPECT_EQ(trades[0].balance, 100);
}

TEST_F(ZuDuiNameTest, RenameTipsAtSendAndReportsOnTheNewName) {
    Receive(Squad());
    auto* p = Open<ZuDuiRenamePanel>(PANEL_ID::ZuDuiRenamePanel);
    ASSERT_NE(p, nullptr);
    // The length warning appears while the text is entered, before OK is pressed.
    p->inputTeamName.Get()->SetValue("一二三四五");
    EXPECT_TRUE(Active(p, "Window/txtWarn"));
    p->inputTeamName.Get()->SetValue("凤凰");
    Click(p->btnOK.Get());
    EXPECT_EQ(LastTip(), "修改成功");
    EXPECT_EQ(Sent(45).back()["operate"], 10);
    // A squad record still under the old name does not confirm the change, so nothing is reported
    // until one with the new name arrives.
    Receive(Squad());
    EXPECT_TRUE(trades.empty());
    Receive(Squad({{"b", "凤凰"}}));
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].type, "小队改名");
}

TEST_F(ZuDuiSearchTest, InvitationLinkAppliesUnlessBarred) {
    Receive(Squad());
    ZuDuiJoinLink::RequestIn(12);
    EXPECT_EQ(LastTip(), "你已经加入其他小队");
    // Out of the squad now, so that the leave wait is the only thing barring the link.
    model().NoneJunTuan();
    Receive(Adventure(1, {{"i", 1'000'000'000'000 + 5'000}}));
    ZuDuiJoinLink::RequestIn(12);
    EXPECT_EQ(LastTip(), "0小时0分5秒后才可以再次加入小队");
    // Three hours after leaving (the server sends the moment a day after).
    Receive(Adventure(1, {{"i", 1'000'000'000'000 + 21 * 3600 * 1000}}));
    ZuDuiJoinLink::RequestIn(12, "Wolves");
    EXPECT_EQ(LastTip(), "21小时0分0秒后才可以再次加入小队");
    EXPECT_TRUE(ui->confirms.empty());
    Receive(Adventure(1, {{"i", 1'000'000'000'000 + 5'000}}));
    // This message has no "i", so the five-second wait set just before remains. The clock is then
    // moved past it, and the three pending applications become the bar that is met.
    Receive(Adventure(1, {{"b", {1, 2, 3}}}));
    Now(1'000'000'000'000 + 6'000);
    ZuDuiJoinLink::RequestIn(12);
    EXPECT_EQ(LastTip(), "申请列表已满");
    Receive(Adventure(1, {{"b", {1, 2}}}));
    ZuDuiJoinLink::RequestIn(12);
    ASSERT_EQ(ui->confirms.size(), 1u);
    ui->PressOK();
    Frame();
    EXPECT_EQ(Sent(45).back()["operate"], 4);
    EXPECT_EQ(Sent(45).back()["param"], 12);
    // The chat's link names its squad.
    ZuDuiJoinLink::RequestIn(17, "Wolves");
    ASSERT_EQ(ui->confirms.size(), 2u);
    // The name given with the link appears in the prompt, and the count of two comes from the
    // adventure message: the application just sent does not add to it.
    EXPECT_EQ(ui->confirms.back().text, "同时只能申请3支小队，当前已申请2支，是否继续申请Wolves小队");
}

// Left one squad three hours ago and already in another: the wait is what the player learns.
TEST_F(ZuDuiSearchTest, InvitationLinkTellsTheLeaveWaitBeforeTheHeldSquad) {
    Receive(Squad());
    Receive(Adventure(1, {{"i", 1'000'000'000'000 + 21 * 3600 * 1000}}));
    ZuDuiJoinLink::RequestIn(12, "Wolves");
    EXPECT_EQ(LastTip(), "21小时0分0秒后才可以再次加入小队");
    EXPECT_TRUE(ui->confirms.empty());
    // A barred link ends with its tip; no application may go out.
    EXPECT_TRUE(Sent(45).empty());
}

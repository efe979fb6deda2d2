/*
 * Exercises the squad's own screens: the hub with its member menu, invitations, the log, the
 * notice, friends, applications and the approval setting. A test feeds a squad message, sets who
 * the player is where that matters, opens a panel and clicks, then checks the controls shown, the
 * tips, the chats and the requests under message 45, whose "operate" field names the action. In
 * the fixture's squad r1 leads, r2 is a manager and r3 a plain member. Replies are not fed in
 * after a click, so tips and closing panels show what happens at sending.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SquadFixture.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "core/TimeLine.h"
#include "social/chat/ChatModel.h"
#include "social/friend/FriendModel.h"
#include "social/quiz/ChatDaTiModel.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/ZuDuiFriendBar.h"
#include "squad/panels/ZuDuiFriendPanel.h"
#include "squad/panels/ZuDuiGongGaoPanel.h"
#include "squad/panels/ZuDuiInfoBar.h"
#include "squad/panels/ZuDuiInfoPanel.h"
#include "squad/panels/ZuDuiRequestBar.h"
#include "squad/panels/ZuDuiShenHePanel.h"
#include "squad/panels/ZuDuiSubListPanel.h"
#include "squad/panels/ZuDuiTeamBar.h"
#include "squad/panels/ZuDuiTeamPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/args/VisitorLoginArgs.h"
#include "ui/widgets/SelectGroup.h"
#include "platform/widgets/UISprite.h"

namespace {
using json = nlohmann::json;
// 2026-12-27 09:05 in UTC+8.
constexpr int64_t kMorning = 1'798'333'500'000;
} // namespace

class ZuDuiTeamTest : public SquadTest {
protected:
    // Receives the fixture's squad afresh, which undoes what an earlier case changed in it. Set
    // the player's role before calling, since the controls depend on it.
    ZuDuiTeamPanel* Hub() {
        Receive(Squad());
        auto* p = Open<ZuDuiTeamPanel>(PANEL_ID::ZuDuiTeamPanel);
        Frame(); // the rows start
        return p;
    }
    // Gives null when the panel, its list or the row is absent, or when the row is of another
    // kind, as on the applications tab.
    ZuDuiTeamBar* Row(ZuDuiTeamPanel* p, int i) {
        return dynamic_cast<ZuDuiTeamBar*>(p && p->scroller.Get() ? p->scroller.Get()->GetBar(i) : nullptr);
    }
    // The member menu for member `i` of the hub's list, as the player `self` (role id `id`).
    ZuDuiSubListPanel* Menu(const std::string& id, const std::string& self, int i) {
        game().dataPool->roleVo.roleId = id;
        game().dataPool->roleVo.roleName = self;
        ZuDuiTeamPanel* hub = Hub();
        // The row must exist and must not be the player's own, which opens no menu; the result is
        // null if none opened.
        Click(Row(hub, i)->gameObject());
        Frame();
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::ZuDuiSubListPanel);
        return go ? go->GetComponent<ZuDuiSubListPanel>() : nullptr;
    }
};

// Managers share the leader's controls except renaming, and a plain member gets none of the four.
TEST_F(ZuDuiTeamTest, HubShowsTheSquadAndTheControlsOfTheRole) {
    struct Case {
        std::string id, name;
        bool apply, invite, rename, shenhe;
    } cases[] = {
        {"r1", "我", true, true, true, true},
        {"r2", "乙", true, true, false, true},
        {"r3", "丙", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().dataPool->roleVo.roleId = c.id;
        game().dataPool->roleVo.roleName = c.name;
        ZuDuiTeamPanel* p = Hub();
        ASSERT_NE(p, nullptr);
        // Opening the hub asks for the squad by itself; no click comes before this request.
        EXPECT_EQ(Sent(45).back()["operate"], 3);
        EXPECT_EQ(Text(p, "Window/head/txtName"), "龙族");
        EXPECT_EQ(Text(p, "Window/head/txtLeader"), "我");
        EXPECT_EQ(Text(p, "Window/head/txtNum"), "3/30");
        EXPECT_EQ(Active(p, "Window/selectGroup/tab1"), c.apply);
        EXPECT_EQ(p->btnInvite.Get()->activeSelf(), c.invite);
        EXPECT_EQ(p->btnRename.Get()->activeSelf(), c.rename);
        EXPECT_EQ(p->btnShenHeSheZhi.Get()->activeSelf(), c.shenhe);
        // The panel is removed and a frame run, so that the next case opens a new one drawn for
        // its own role.
        ui->Destroy(PANEL_ID::ZuDuiTeamPanel);
        Frame();
    }
}

// The leader may hand over the lead to, and remove, anyone else; appointing is offered on a plain
// member and revoking on a manager. A manager may only remove plain members. Adding, chatting and
// blocking do not depend on rank.
TEST_F(ZuDuiTeamTest, MemberMenuOffersWhatTheRoleMayDo) {
    struct Case {
        std::string id, self;
        int member;
        bool rangWei, renMing, cheXiao, kick;
    } cases[] = {
        {"r1", "我", 1, true, false, true, true},   // leader on a manager
        {"r1", "我", 2, true, true, false, true},   // leader on a member
        {"r2", "乙", 0, false, false, false, false}, // manager on the leader
        {"r2", "乙", 2, false, false, false, true},  // manager on a member
        {"r3", "丙", 0, false, false, false, false}, // member on the leader
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.self + std::to_string(c.member));
        ZuDuiSubListPanel* m = Menu(c.id, c.self, c.member);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->btnAdd.Get()->activeSelf() && m->btnChat.Get()->activeSelf() && m->btnBlock.Get()->activeSelf());
        EXPECT_EQ(m->btnRangWei.Get()->activeSelf(), c.rangWei);
        EXPECT_EQ(m->btnRenMing.Get()->activeSelf(), c.renMing);
        EXPECT_EQ(m->btnCheXiao.Get()->activeSelf(), c.cheXiao);
        EXPECT_EQ(m->btnKick.Get()->activeSelf(), c.kick);
        ui->Destroy(PANEL_ID::ZuDuiSubListPanel);
        ui->Destroy(PANEL_ID::ZuDuiTeamPanel);
        Frame();
    }
}

// The player is r1 here, so row 0 is the player's own. With r2 and r3 both managers, r5 is the one
// who would become the third.
TEST_F(ZuDuiTeamTest, OwnRowIsInertAndAThirdManagerIsRefused) {
    ZuDuiTeamPanel* hub = Hub();
    Click(Row(hub, 0)->gameObject());
    EXPECT_FALSE(IsOpen(PANEL_ID::ZuDuiSubListPanel));
    ui->Destroy(PANEL_ID::ZuDuiTeamPanel);
    Frame();
    Receive(Squad({{"l", {"r2", "r3"}}}));
    hub = Open<ZuDuiTeamPanel>(PANEL_ID::ZuDuiTeamPanel);
    // A fourth member arrives while the hub is open, so the hub has to redraw before row 3 can be
    // clicked.
    Receive(Squad({{"l", {"r2", "r3"}}, {"f", {Role("r1", "我"), Role("r2", "乙"), Role("r3", "丙"), Role("r5", "戊")}}}));
    Frame();
    Click(Row(hub, 3)->gameObject());
    plat::GameObject* go = ui->GetPanelById(PANEL_ID::ZuDuiSubListPanel);
    ASSERT_NE(go, nullptr);
    auto* m = go->GetComponent<ZuDuiSubListPanel>();
    Frame();
    session().ClearRequests();
    Click(m->btnRenMing.Get());
    EXPECT_EQ(LastTip(), "最多任命两名管理员");
    // The limit is checked at the click, so no question is put to the player; removing a member
    // does ask first.
    EXPECT_TRUE(ui->confirms.empty());
    Click(m->btnKick.Get());
    EXPECT_EQ(ui->confirms.back().text, "是否要将戊踢出小队");
    ui->PressOK();
    Frame();
    EXPECT_EQ(Sent(45).back()["operate"], 9);
    // The question and the tip carry the member's name, the request the role id.
    EXPECT_EQ(Sent(45).back()["paramString"], "r5");
    EXPECT_EQ(LastTip(), "已将戊踢出小队");
    EXPECT_FALSE(IsOpen(PANEL_ID::ZuDuiSubListPanel));
}

// The order is guest account, level, quiz, the player's last invite, then the last chat message.
// Each step mends one condition and clicks again, so the next check in line is the one that
// answers.
TEST_F(ZuDuiTeamTest, ChannelInviteChecksInOrder) {
    ZuDuiTeamPanel* hub = Hub();
    Click(hub->btnInvite.Get());
    EXPECT_TRUE(hub->btnCloseBtn.Get()->activeSelf());
    // A guest account goes to the binding screen with the platform user id.
    std::string bound = "-";
    ArgsStub(ToInt(PANEL_ID::VisitorLoginPanel), false);
    // The value "-" set above stays if the screen is never opened, which tells that apart from an
    // empty id.
    testsupport::ArgsStubPanel::onArgs = [&](int id, const PanelArgs& args) {
        if (const auto* a = id == ToInt(PANEL_ID::VisitorLoginPanel) ? args.As<VisitorLoginArgs>("VisitorLoginPanel") : nullptr)
            bound = a->platUserId;
    };
    game().dataPool->roleVo.platUserId = "p77";
    game().userName = game().loginName = "ten123456avk";
    Click(hub->btnInviteChannel.Get());
    EXPECT_EQ(LastTip(), "游客账号不允许聊天，请前往完善账号");
    EXPECT_EQ(bound, "p77");
    game().userName = game().loginName = "player1";
    // The local variable hides the fixture's member of the same name, hence this->. Level 100 is
    // still refused and 101 is the first that passes.
    this->hub.guajiLevel = 100;
    Click(hub->btnInviteChannel.Get());
    EXPECT_EQ(LastTip(), "通关1-100即可聊天");
    this->hub.guajiLevel = 101;
    // The quiz neither passed nor out of chances.
    game().dataPool->chatDaTiModel = MakeOwnedService<ChatDaTiModel>();
    StubPanel(1093);
    Click(hub->btnInviteChannel.Get());
    EXPECT_EQ(OpenIds().back(), 1093);
    game().dataPool->chatDaTiModel->ok = true;
    // The same moment as the fixture's clock, since the stored time is compared with it at the
    // end. The mark is kept in seconds, hence the division by 1000.
    const int64_t now = 1'000'000'000'000;
    // Exactly 60 seconds are not enough: the tip counts 0 seconds left and nothing is sent. At 61
    // the check passes.
    localStorage::setItem("lastInviteTm", std::to_string(now / 1000 - 60));
    Click(hub->btnInviteChannel.Get());
    EXPECT_EQ(LastTip(), "0秒后可以再次发送邀请");
    EXPECT_TRUE(chats().empty());
    localStorage::setItem("lastInviteTm", std::to_string(now / 1000 - 61));
    // The invite waits out the chat's own interval after the player's last message.
    ChatModel::LastSpeakTime = GameTimeNow() - 4.5f;
    Click(hub->btnInviteChannel.Get());
    EXPECT_EQ(LastTip(), "6秒后可发送邀请");
    EXPECT_TRUE(chats().empty());
    ChatModel::LastSpeakTime = GameTimeNow() - 60;
    Click(hub->btnInviteChannel.Get());
    ASSERT_EQ(chats().size(), 1u);
    EXPECT_EQ(chats()[0].chanel, 4);
    EXPECT_EQ(chats()[0].msg, "groupyaoqing#龙族#12");
    // The recruiting channel has no addressee; a friend's invitation goes to channel 2 with the
    // friend's name here.
    EXPECT_EQ(chats()[0].target, "");
    EXPECT_EQ(LastTip(), "邀请已发送至招募频道");
    // The mark is written when the invite goes out, so the wait starts again from this moment.
    EXPECT_EQ(localStorage::getItem("lastInviteTm"), std::to_string(now / 1000));
    EXPECT_FALSE(hub->btnCloseBtn.Get()->activeSelf());
}

// The model leaves the squad as soon as the player confirms, without a new squad message, and the
// hub closes with it.
TEST_F(ZuDuiTeamTest, QuitEmptiesTheSquadAndClosesTheHub) {
    ZuDuiTeamPanel* hub = Hub();
    Click(hub->btnQuit.Get());
    EXPECT_EQ(ui->confirms.back().text, "是否要退出小队？");
    ui->PressOK();
    Frame();
    EXPECT_EQ(Sent(45).back()["operate"], 5);
    EXPECT_EQ(LastTip(), "退出小队成功");
    EXPECT_FALSE(model().InSquad());
    EXPECT_FALSE(IsOpen(PANEL_ID::ZuDuiTeamPanel));
}

TEST(ZuDuiInfoBar, LogLinesByForm) {
    const std::string t = std::to_string(kMorning);
    struct Case {
        std::string line, time, text;
    } cases[] = {
        {"1#" + t + "#A", "2026年12月27日 09:05", "A加入了小队"},
        {"2#" + t + "#A", "2026年12月27日 09:05", "A离开了小队"},
        {"3#" + t + "#A#B", "2026年12月27日 09:05", "B被A踢出了小队"},
        {"4#" + t + "#A", "2026年12月27日 09:05", "A被因为不活跃被系统踢出了小队"},
        {t + "#B#500#99", "2026年12月27日 9:5", "B对造成500伤害，并对所有队友的BOSS造成30伤害"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto shown = ZuDuiInfoBar::Format(c.line);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->first, c.time);
        EXPECT_EQ(shown->second, c.text);
    }
    // A line is refused when it has too few fields for its form or when its time is not a number.
    for (const std::string& bad : std::vector<std::string>{"1#" + t, "3#" + t + "#A", t + "#B#500", "1#soon#A", "x#B#5#3"})
        EXPECT_FALSE(ZuDuiInfoBar::Format(bad)) << bad;
}

// The message lists the oldest line first, so the rows run backwards: B's leaving is row 0 and A's
// joining row 1. The line without a name is dropped before the rows are made and leaves a log
// entry.
TEST_F(ZuDuiTeamTest, LogListsNewestFirstWithTheBossName) {
    const std::string t = std::to_string(kMorning);
    Receive(Squad({{"h", {"1#" + t + "#[ff0000]A", "1#" + t, "2#" + t + "#B"}}, {"i", {t + "#B#500#3"}}}));
    auto* p = Open<ZuDuiInfoPanel>(PANEL_ID::ZuDuiInfoPanel);
    ASSERT_NE(p, nullptr);
    EndlessScrollView* list = p->scroller.Get();
    ASSERT_EQ(list->datas.size(), 2u); // the short line is skipped
    EXPECT_EQ(Text(list->GetBar(0), "txtDesc"), "B离开了小队");
    EXPECT_EQ(Text(list->GetBar(1), "txtDesc"), "[ff0000]A加入了小队");
    auto* label = list->GetBar(1)->gameObject()->Find("txtDesc")->GetComponent<plat::UILabel>();
    // A name may hold what looks like a colour tag; it must show as plain text and not colour the
    // line.
    EXPECT_EQ(label->printedText(), "[ff0000]A加入了小队"); // printed as typed
    EXPECT_TRUE(log.Contains("ZuDuiInfoBar"));
    // Tab 1 holds the damage lines from "i"; their last field, 3, selects the boss's name.
    p->ChangeTab(1);
    ASSERT_EQ(list->datas.size(), 1u);
    EXPECT_EQ(Text(list->GetBar(0), "txtDesc"), "B对暗像造成500伤害，并对所有队友的BOSS造成30伤害");
}

// Opening the notice stores its text under the player's name, and the hub shows its red point only
// while the stored text differs from the notice.
TEST_F(ZuDuiTeamTest, NoticeLengthBannedWordsAndTheSeenMark) {
    ZuDuiTeamPanel* hub = Hub();
    EXPECT_TRUE(hub->gonggaoPt.Get()->activeSelf());
    auto* n = Open<ZuDuiGongGaoPanel>(PANEL_ID::ZuDuiGongGaoPanel);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(localStorage::getItem("我lastzuduigonggao"), "公告");
    EXPECT_TRUE(n->btnEdit.Get()->activeSelf());
    Click(n->btnEdit.Get());
    tables.pbzList = {"坏话"};
    struct Case {
        std::string text;
        std::string tip; // empty: sent
    } cases[] = {
        {[] { std::string s; for (int i = 0; i < 201; ++i) s += "字"; return s; }(), "公告不能超过200字"},
        {"说坏话了", "存在非法字符:坏话"},
        {[] { std::string s; for (int i = 0; i < 200; ++i) s += "字"; return s; }(), ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        session().ClearRequests();
        ui->tips.clear();
        Click(n->btnEdit.Get());
        n->input.Get()->SetValue(c.text);
        Click(n->btnSave.Get());
        if (c.tip.empty()) {
            ASSERT_EQ(Sent(45).size(), 1u);
            EXPECT_EQ(Sent(45)[0]["operate"], 8);
            EXPECT_EQ(Sent(45)[0]["paramString"], c.text);
        } else {
            EXPECT_EQ(LastTip(), c.tip);
            EXPECT_TRUE(Sent(45).empty());
        }
    }
    ui->Destroy(PANEL_ID::ZuDuiGongGaoPanel);
    ui->Destroy(PANEL_ID::ZuDuiTeamPanel);
    Frame();
    hub = Open<ZuDuiTeamPanel>(PANEL_ID::ZuDuiTeamPanel);
    EXPECT_FALSE(hub->gonggaoPt.Get()->activeSelf());
    // A member reads the notice without the edit button.
    game().dataPool->roleVo.roleId = "r3";
    n = Open<ZuDuiGongGaoPanel>(PANEL_ID::ZuDuiGongGaoPanel);
    EXPECT_FALSE(n->btnEdit.Get()->activeSelf());
}

// The mark must live outside the panel, because the panel is destroyed and built again between the
// two checks.
TEST_F(ZuDuiTeamTest, FriendInviteMarkSurvivesReopening) {
    Receive(Squad());
    // Two friends, the one online first, and a limit of 50.
    auto& friends = game().dataPool->friendModel = MakeOwnedService<FriendModel>();
    auto befriend = [&](const std::string& id, const std::string& name, int32_t level, bool online) {
        auto vo = std::make_shared<FriendVo>();
        vo->roleId = id;
        vo->name = name;
        vo->level = level;
        vo->online = online;
        // Both lists need the friend: "roles" holds the record, "friends" the id.
        friends->roles.push_back(vo);
        friends->friends.push_back(id);
    };
    befriend("f2", "友乙", 20, false);
    befriend("f1", "友甲", 30, true);
    friends->maxFriend = 50;
    auto* p = Open<ZuDuiFriendPanel>(PANEL_ID::ZuDuiFriendPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text(p, "Window/txtFriendNum"), "2/50");
    // f1 was added last but is online, so it comes up as row 0, ahead of f2.
    auto* row = dynamic_cast<ZuDuiFriendBar*>(p->myScroller.Get()->GetBar(0));
    ASSERT_NE(row, nullptr);
    Click(row->btnInvite.Get());
    EXPECT_EQ(LastTip(), "邀请已发送至私聊");
    ASSERT_EQ(chats().size(), 1u);
    EXPECT_EQ(chats()[0].chanel, 2);
    EXPECT_EQ(chats()[0].msg, "groupyaoqing#龙族#12");
    EXPECT_EQ(chats()[0].target, "友甲");
    ui->Destroy(PANEL_ID::ZuDuiFriendPanel);
    Frame();
    p = Open<ZuDuiFriendPanel>(PANEL_ID::ZuDuiFriendPanel);
    row = dynamic_cast<ZuDuiFriendBar*>(p->myScroller.Get()->GetBar(0));
    EXPECT_FALSE(row->btnInvite.Get()->activeSelf());
    EXPECT_TRUE(row->objInvited.Get()->activeSelf());
    // The mark belongs to one friend; the other can still be invited.
    EXPECT_TRUE(dynamic_cast<ZuDuiFriendBar*>(p->myScroller.Get()->GetBar(1))->btnInvite.Get()->activeSelf());
    // Without friends (the friend list not built): "0/0".
    game().dataPool->friendModel = nullptr;
    ui->Destroy(PANEL_ID::ZuDuiFriendPanel);
    Frame();
    p = Open<ZuDuiFriendPanel>(PANEL_ID::ZuDuiFriendPanel);
    EXPECT_EQ(Text(p, "Window/txtFriendNum"), "0/0");
}

// The applicant's damage is cut to units of ten thousand: 1,234,567 gives 123万.
TEST_F(ZuDuiTeamTest, ApplicationsAndTheApprovalSettingReportAtSend) {
    json applicant = Role("r4", "丁");
    applicant["f"] = 1'234'567;
    applicant["j"] = 3;
    Receive(Squad({{"g", {applicant}}, {"m", 2}}));
    auto* hub = Open<ZuDuiTeamPanel>(PANEL_ID::ZuDuiTeamPanel);
    hub->ChangeTab(1);
    Frame();
    auto* row = dynamic_cast<ZuDuiRequestBar*>(hub->scroller.Get()->GetBar(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row, "txtDamage"), "123万");
    EXPECT_EQ(Text(row, "txtZhuanSheng"), "3转");
    Click(row->btnApply.Get());
    EXPECT_EQ(Sent(45).back()["operate"], 6);
    EXPECT_EQ(Sent(45).back()["paramString"], "r4");
    EXPECT_EQ(LastTip(), "已同意丁加入小队");
    // The row still answers after the approval, because no new squad message has taken the
    // applicant off the list.
    Click(row->btnRefuse.Get());
    EXPECT_EQ(Sent(45).back()["operate"], 7);
    EXPECT_EQ(LastTip(), "已拒绝丁加入小队");
    auto* shenHe = Open<ZuDuiShenHePanel>(PANEL_ID::ZuDuiShenHePanel);
    ASSERT_NE(shenHe, nullptr);
    // The chosen option comes from "m" in the squad message. Saving without a change sends that
    // same 2 back, and the panel stays open.
    EXPECT_EQ(shenHe->selectGroup.Get()->nowSelect, 2);
    Click(shenHe->btnSave.Get());
    EXPECT_EQ(LastTip(), "设置已保存");
    EXPECT_EQ(Sent(45).back()["operate"], 17);
    EXPECT_EQ(Sent(45).back()["param"], 2);
    EXPECT_TRUE(IsOpen(PANEL_ID::ZuDuiShenHePanel));
}

TEST_F(ZuDuiTeamTest, MenuNearTheBottomMovesUpAboveItsAnchor) {
    Receive(Squad());
    plat::GameObject* go = ui->Create(PANEL_ID::ZuDuiSubListPanel);
    ASSERT_NE(go, nullptr);
    auto* m = go->GetComponent<ZuDuiSubListPanel>();
    // Placed before the first frame, like the hub does not do here: the test gives the position
    // itself, 40 above the bottom edge at -640.
    m->Create(model().junTuanInfoVo.roles[2], 100, -600, 0);
    Frame();
    Frame();
    // The leader on a member: six buttons of 60, the background 380 high, so 40 above the
    // bottom edge is not enough and the menu rises to 380 above it.
    EXPECT_EQ(m->bg.Get()->height(), 380);
    // The menu ends up at -260, so that its 380 reach down exactly to the edge; x is left as
    // given.
    EXPECT_FLOAT_EQ(m->window.Get()->localPosition().y, -640.0f + 380.0f);
    EXPECT_FLOAT_EQ(m->window.Get()->localPosition().x, 100.0f);
}

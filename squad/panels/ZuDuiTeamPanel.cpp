/*
 * Runs the player's own squad: it draws the header and one of two lists, and shows the buttons the
 * player's role allows. Start sends for the squad's record and draws what the model holds; each
 * RESPONSE_GROUP_INFO event, like each change of tab, goes through Show again. BtnClick opens the
 * other squad panels or sends requests, and InviteChannel passes a row of checks before it posts
 * to chat. nowType picks the list and ifScroll decides whether a redraw starts it afresh or keeps
 * its place.
 */
#include "squad/panels/ZuDuiTeamPanel.h"

#include <any>
#include <cmath>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/localStorage.h"
#include "ui/panels/args/VisitorLoginArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "hub/HubReads.h"
#include "platform/text/Utf.h"
#include "social/chat/ChatModel.h"
#include "social/quiz/ChatDaTiModel.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "squad/panels/ZuDuiTeamBar.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelectGroup.h"

namespace {

constexpr int32_t kRecruitChannel = 4;

// A guest has no openId, and both names are 12 UTF-16 units long, starting with ten and ending
// with vk, which leaves seven free units between. One name of another shape is enough to pass as a
// full account.
bool GuestAccount() {
    const GameMain* gm = GameMain::instance;
    if (!gm || !gm->openId.empty()) return false;
    auto guest = [](const std::string& n) {
        return plat::Utf::Utf16Length(n) == 12 && n.rfind("ten", 0) == 0 && n.size() >= 2 && n.substr(n.size() - 2) == "vk";
    };
    return guest(gm->userName) && guest(gm->loginName);
}

// The recruitment channel asks for the chat verification quiz while it is neither passed nor
// out of chances.
bool QuizPending() {
    // No quiz model means no quiz, so the invitation goes on.
    const ChatDaTiModel* m = DataPool::instance ? DataPool::instance->chatDaTiModel.get() : nullptr;
    return m && !m->ok && m->jihui > 0;
}

} // namespace

void ZuDuiTeamPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("selectGroup", selectGroup);
    v.Field("txtName", txtName);
    v.Field("txtLeader", txtLeader);
    v.Field("txtNum", txtNum);
    v.Field("txtDamage", txtDamage);
    v.Field("txtApplyNum", txtApplyNum);
    v.Field("gonggaoPt", gonggaoPt);
    v.Field("applyPt", applyPt);
    v.Field("tabApply", tabApply);
    v.Field("btnInvite", btnInvite);
    v.Field("btnRename", btnRename);
    v.Field("btnShenHeSheZhi", btnShenHeSheZhi);
    v.Field("btnInfo", btnInfo);
    v.Field("btnWhy", btnWhy);
    v.Field("btnGongGao", btnGongGao);
    v.Field("btnYiJianJuJue", btnYiJianJuJue);
    v.Field("btnQuit", btnQuit);
    v.Field("btnCloseBtn", btnCloseBtn);
    v.Field("btnInviteFriend", btnInviteFriend);
    v.Field("btnInviteChannel", btnInviteChannel);
}

void ZuDuiTeamPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnInvite, &btnRename, &btnShenHeSheZhi, &btnInfo, &btnWhy, &btnGongGao, &btnYiJianJuJue, &btnQuit,
                    &btnCloseBtn, &btnInviteFriend, &btnInviteChannel})
        BindClick(b->Get(), "BtnClick", &ZuDuiTeamPanel::BtnClick);
    if (SelectGroup* tabs = selectGroup.Get()) {
        // The tab group holds the callback, so the callback captures a Ref to test rather than a
        // bare this.
        plat::Ref<ZuDuiTeamPanel> self(this);
        tabs->callBack = CallBackFunctionWithInt::Keyed(this, 1, [self](int index) {
            if (ZuDuiTeamPanel* p = self.Get()) p->ChangeTab(index);
        });
        // Chosen after callBack is set, so a call made by this selection reaches ChangeTab.
        tabs->SetIndex(0);
    }
    listeners_.Add(Opcodes::RESPONSE_GROUP_INFO, RefCallback(this, &ZuDuiTeamPanel::Show));
    ScreenKit::Show(btnCloseBtn, false);
    ZuDuiPacket::Send(ZuDuiPacket::GET_GROUP_INFO);
    Show(EventParam());
}

void ZuDuiTeamPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ZuDuiTeamPanel::Show(const EventParam&) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    const ZuDuiInfoVo& squad = m->junTuanInfoVo;
    // The stored notice text is kept per role name; the dot shows while it differs from the
    // squad's present one.
    ScreenKit::Show(gonggaoPt, localStorage::getItem(ScreenKit::RoleName() + kNoticeKey) != squad.desc);
    const ZuDuiRoleVo* leader = squad.GetLeader();
    ScreenKit::Literal(txtName, squad.name);
    ScreenKit::Literal(txtLeader, leader ? leader->name : std::string());
    ScreenKit::Text(txtNum, std::to_string(squad.roles.size()) + "/30");
    ScreenKit::Text(txtDamage, std::to_string(squad.totalDamage));
    // The hub tells the leader by name; the member menu by id.
    const bool isLeader = leader && leader->name == ScreenKit::RoleName();
    const bool isManager = !isLeader && squad.IsGuanLi(ScreenKit::RoleId());
    ScreenKit::Show(tabApply, isLeader || isManager);
    ScreenKit::Show(btnInvite, isLeader || isManager);
    ScreenKit::Show(btnRename, isLeader);
    ScreenKit::Show(btnShenHeSheZhi, isLeader || isManager);
    if (EndlessScrollView* list = scroller.Get()) {
        // Read before Remove empties the list, so that a redraw can return to it.
        const plat::Vec2 offset = list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
        list->Remove();
        if (nowType == 0)
            for (const ZuDuiRoleVo& r : squad.roles) list->AddChild(ZuDuiTeamBar::kTemplate, std::any(r));
        else
            for (const ZuDuiRoleVo& r : squad.requests) list->AddChild(kApplyBar, std::any(r));
        // A new tab or an empty list starts afresh; a server update keeps the reader's place.
        if (ifScroll || list->datas.empty()) list->Init();
        else list->MoveToOffset(offset);
    }
    ScreenKit::Text(txtApplyNum, std::to_string(squad.requests.size()));
    ScreenKit::Show(applyPt, !squad.requests.empty());
}

// ifScroll is raised for this one Show and dropped after it, so later updates of the same tab keep
// the offset.
void ZuDuiTeamPanel::ChangeTab(int index) {
    ifScroll = true;
    nowType = index;
    Show(EventParam());
    ifScroll = false;
}

void ZuDuiTeamPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    plat::ObjRef self(this);
    if (btn == btnInfo.Get()) ScreenKit::Open(PANEL_ID::ZuDuiInfoPanel);
    else if (btn == btnWhy.Get()) ScreenKit::Open(PANEL_ID::ZuDuiRulePanel);
    else if (btn == btnRename.Get()) ScreenKit::Open(PANEL_ID::ZuDuiRenamePanel);
    else if (btn == btnGongGao.Get()) {
        ScreenKit::Open(PANEL_ID::ZuDuiGongGaoPanel);
        // Hidden here only; Show lights it again as long as the stored text differs.
        ScreenKit::Show(gonggaoPt, false);
    } else if (btn == btnShenHeSheZhi.Get()) ScreenKit::Open(PANEL_ID::ZuDuiShenHePanel);
    else if (btn == btnYiJianJuJue.Get()) {
        ScreenKit::Confirm("是否一键拒绝所有申请？", self, [] { ZuDuiPacket::Send(ZuDuiPacket::CLEAR_REQUEST_LIST); });
    } else if (btn == btnQuit.Get()) {
        plat::Ref<ZuDuiTeamPanel> hub(this);
        ScreenKit::Confirm("是否要退出小队？", self, [hub] {
            ZuDuiPacket::Send(ZuDuiPacket::REQUEST_OUT);
            // Stop listening before the event, so the closing hub never draws the emptied record.
            if (ZuDuiTeamPanel* p = hub.Get()) p->listeners_.RemoveAll();
            ScreenKit::Close(PANEL_ID::ZuDuiTeamPanel);
            ScreenKit::Tip("退出小队成功");
            // Emptied before the event, so listeners such as ZuDuiZhanPanel draw the state without
            // a squad.
            if (ZuDuiModel* m = ZuDuiModel::Current()) m->NoneJunTuan();
            if (EventCenter::instance) EventCenter::instance->CallEvent(Opcodes::RESPONSE_GROUP_INFO, EventParam());
        });
    } else if (btn == btnInvite.Get()) ScreenKit::Show(btnCloseBtn, true);
    else if (btn == btnCloseBtn.Get()) ScreenKit::Show(btnCloseBtn, false);
    else if (btn == btnInviteFriend.Get()) {
        ScreenKit::Open(PANEL_ID::ZuDuiFriendPanel);
        ScreenKit::Show(btnCloseBtn, false);
    } else if (btn == btnInviteChannel.Get()) InviteChannel();
}

void ZuDuiTeamPanel::InviteChannel() {
    // Account, progress, quiz and the two waits are tested in that order, and the first that fails
    // ends the call before anything is sent or stored.
    if (GuestAccount()) {
        ScreenKit::Tip("游客账号不允许聊天，请前往完善账号");
        const DataPool* pool = DataPool::instance;
        if (UIManager::instance)
            ScreenKit::Open(VisitorLoginArgs{pool ? pool->roleVo.platUserId : std::string()});
        return;
    }
    if (!HubReads::Get().Above(100)) return ScreenKit::Tip("通关1-100即可聊天");
    if (QuizPending()) {
        ScreenKit::Open(PANEL_ID::ChatTestPanel);
        return;
    }
    int64_t last = 0;
    // When Number reports failure, 0 stands for never sent.
    if (!SquadUi::Number(localStorage::getItem(kInviteKey), last)) last = 0;
    // Milliseconds to seconds, the unit kept in storage.
    const int64_t now = DataPool::ServerNow() / 1000;
    // Sent at 1000, a try at 1030 is told to wait 30 seconds.
    if (now - last <= 60) return ScreenKit::Tip(std::to_string(last + 60 - now) + "秒后可以再次发送邀请");
    // Ordinary chat has its own wait of 10 seconds on the game clock: spoken at 100, a try at
    // 104.5 leaves 5.5, rounded up to 6 so the tip does not name too short a time.
    const double since = double(ChatModel::LastSpeakTime) + 10.0 - double(GameTimeNow());
    if (since > 0) return ScreenKit::Tip(std::to_string(int64_t(std::ceil(since))) + "秒后可发送邀请");
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    // Tells the chat's listeners of the channel before the message goes out.
    if (EventCenter::instance)
        EventCenter::instance->CallEvent(GameEventTypeDefine::FRIEND_CHAT,
                                         EventParam(std::vector<std::any>{kRecruitChannel, std::string()}));
    // Squad Wolf with id 12 is sent as groupyaoqing#Wolf#12.
    SquadUi::SendChat(kRecruitChannel, "groupyaoqing#" + m->junTuanInfoVo.name + "#" + std::to_string(m->junTuanInfoVo.id), "");
    ScreenKit::Show(btnCloseBtn, false);
    ScreenKit::Tip("邀请已发送至招募频道");
    // Stored last, so a refused try does not start a new wait.
    localStorage::setItem(kInviteKey, std::to_string(now));
}

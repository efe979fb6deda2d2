/*
 * Drives the menu opened on a chat sender. Create stores the sender's message and the tapped
 * position, ShowView places the body within the screen and above the anchor, and BtnClick picks
 * the action. Most actions send a packet or raise an event and then Close, which destroys the
 * panel, so handlers copy the shared message pointer first. Blacklisting goes through a confirm
 * panel and splits by server: the game server keeps own-server entries, ChatBlackList the others.
 */
#include "social/chat/ChatSubListPanel.h"

#include <algorithm>

#include "core/BusListeners.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hub/title/ChengHaoModel.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UISprite.h"
#include "social/chat/ChatBlackList.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatVo.h"
#include "social/chat/JingYanPacket.h"
#include "social/friend/FriendBattlePanel.h"
#include "social/friend/FriendHooks.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/UIManager.h"

FriendHooks FriendHooks::hooks;

namespace {
// Sent as the channel of the FRIEND_CHAT event. ChatPanel compares that value with
// ChatDefine::PRIVATE, so the two must agree.
constexpr int kPrivate = 2;
constexpr float kHalfScreen = 360;
} // namespace

void ChatSubListPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnChaKan", btnChaKan);
    v.Field("btnAdd", btnAdd);
    v.Field("btnChat", btnChat);
    v.Field("btnJiaYuan", btnJiaYuan);
    v.Field("btnPingBi", btnPingBi);
    v.Field("btnJingYan", btnJingYan);
    v.Field("btnJieJin", btnJieJin);
    v.Field("group", group);
    v.Field("anchorTs", anchorTs);
    v.Field("bg", bg);
}

// Either the moderator title in use or a gm level above 0 is enough. The title model may be
// absent; the gm level still counts then.
bool ChatSubListPanel::IsModerator() {
    const DataPool* pool = DataPool::instance;
    if (!pool) return false;
    return (pool->chenghaoModel && pool->chenghaoModel->nowUseId == kModeratorTitle) || pool->roleVo.gm > 0;
}

void ChatSubListPanel::Start() {
    BasePanel::Start();
    for (const auto* btn : {&btnChaKan, &btnAdd, &btnChat, &btnJiaYuan, &btnPingBi, &btnJingYan, &btnJieJin})
        BindTap(this, btn->Get(), "BtnClick", &ChatSubListPanel::BtnClick);
    // Decided once, when the panel starts; a title changed while the menu is open does not alter
    // the buttons.
    const bool moderator = IsModerator();
    ScreenKit::Show(btnJingYan, moderator);
    ScreenKit::Show(btnJieJin, moderator);
    ShowView();
}

// Shares ownership of the message, so the menu still has it if the channel's list lets it go
// meanwhile.
void ChatSubListPanel::Create(const std::shared_ptr<ChatVo>& vo, plat::Vec3 at) {
    chatVo = vo;
    pos = at;
    ShowView();
}

// Starts again from pos on every call, so calling it from both Create and Start does not add up
// the shifts. Before Create has run, pos is zero.
void ChatSubListPanel::ShowView() {
    plat::GameObject* body = group.Get();
    if (!body) return;
    body->SetWorldPosition(pos);
    const plat::UISprite* back = bg.Get();
    const plat::GameObject* anchor = anchorTs.Get();
    if (!back || !anchor) return;
    // A head at the screen's edge would push the body past it.
    plat::Vec3 p = body->localPosition();
    const float half = float(back->width()) / 2;
    // A background 200 wide has half 100, which limits x to -260..260. std::clamp needs its lower
    // bound not above the upper, so the background may be at most 720 wide.
    p.x = std::clamp(p.x, -kHalfScreen + half, kHalfScreen - half);
    body->SetLocalPosition(p);
    // The body stays above the anchor, its background ending there at the lowest.
    const float above = body->localPosition().y - anchor->localPosition().y;
    // With a background 300 high and the body only 220 above the anchor, the body is lifted by 80.
    // This measures from the body's origin down.
    if (above < float(back->height())) {
        p.y += float(back->height()) - above;
        body->SetLocalPosition(p);
    }
}

// The order of the tests carries the rules: blacklisting comes before the server test because it
// is the one action open for senders of other servers, and the battle test for home visits comes
// before it too, so its tip wins.
void ChatSubListPanel::BtnClick(plat::GameObject* btn) {
    if (!chatVo || !btn) return;
    const std::shared_ptr<ChatVo> vo = chatVo;
    const bool otherServer = vo->serverId != 0;
    if (btn == btnPingBi.Get()) {
        if (UIManager::instance)
            UIManager::instance->CreateConfirmPanel("是否将" + vo->roleName + "加入黑名单？",
                                                    RefCallback(this, &ChatSubListPanel::OnPingBiConfirm), {}, {}, {},
                                                    "提示", "确认", "取消");
        return;
    }
    if (btn == btnJiaYuan.Get() && FriendUi::InBattle()) return ScreenKit::Tip("正在战斗中，不可进入家园");
    if (otherServer) return ScreenKit::Tip("该玩家不与你同服");
    if (btn == btnChaKan.Get()) {
        auto target = std::make_shared<FriendVo>();
        target->name = vo->roleName;
        target->roleId = vo->roleId;
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::FriendBattlePanel);
        if (auto* p = go ? go->GetComponent<FriendBattlePanel>() : nullptr) p->Create(target);
        Close();
    } else if (btn == btnAdd.Get()) {
        const FriendModel* m = FriendModel::Current();
        if (!m) return;
        // Both refusals rest on the local friend data and leave the menu open; only a request that
        // is sent closes it.
        if (m->FriendsFull()) return ScreenKit::Tip("好友人数已满");
        if (m->IsFriend(vo->roleId)) return ScreenKit::Tip("对方已经是你的好友");
        FriendUi::SendFriend(FriendPacket::ADD_FRIEND, vo->roleId);
        Close();
    } else if (btn == btnChat.Get()) {
        FriendUi::Raise(GameEventTypeDefine::FRIEND_CHAT, ChatDefine::FriendChatParam({kPrivate, vo->roleName}));
        Close();
    } else if (btn == btnJiaYuan.Get()) {
        // The hook is optional and is tested before the call. It receives this panel's object, and
        // the menu does not close itself here.
        if (!FriendHooks::hooks.visitHome) return plat::Log::Info("ChatSubListPanel: no home yet, no visit");
        FriendHooks::hooks.visitHome(vo->roleName, plat::Ref<plat::GameObject>(gameObject()));
    } else if (btn == btnJingYan.Get()) {
        JingYan(1, "禁言");
    } else if (btn == btnJieJin.Get()) {
        JingYan(2, "解禁");
    }
}

// BtnClick passes 1 to mute and 2 to unmute; word only fills the tip. The tip appears at once,
// without waiting for an answer. It needs chatVo set, which BtnClick has checked.
void ChatSubListPanel::JingYan(int operate, const std::string& word) {
    const std::shared_ptr<ChatVo> vo = chatVo;
    JingYanPacket pkt;
    pkt.roleId = vo->roleId;
    pkt.operate = operate;
    ScreenKit::Send(pkt);
    Close();
    ScreenKit::Tip("已将" + vo->roleName + word);
}

void ChatSubListPanel::OnPingBiConfirm(const EventParam&) {
    // Runs later, from the confirm panel, so the message is tested again.
    if (!chatVo) return;
    const std::shared_ptr<ChatVo> vo = chatVo;
    if (vo->serverId == 0) {
        // The server keeps this blacklist; its answer brings the id into the list.
        FriendUi::SendFriend(FriendPacket::ADD_BLACK, vo->roleId);
        Close();
        return;
    }
    // Other servers' senders are keyed by server id and name, for example "7#Anna".
    ChatBlackList::Add(std::to_string(vo->serverId) + "#" + vo->roleName);
    ScreenKit::Tip("添加成功");
}

// The panel may be gone after this call, so callers use only locals and parameters afterwards.
void ChatSubListPanel::Close() {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::ChatSubListPanel);
}

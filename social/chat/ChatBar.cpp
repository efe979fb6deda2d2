/*
 * Fills one chat row from a shared ChatVo. Create unpacks the message and Show picks the left or
 * right ChatBarView, hides the other and lets the chosen one draw itself. Both halves share one
 * head button, which is moved over whichever head is visible. BtnClick works from the same chatVo
 * and turns a tap into the player menu, a squad application or a request packet.
 */
#include "social/chat/ChatBar.h"

#include "core/DataPool.h"
#include "platform/widgets/UITexture.h"
#include "core/GameMain.h"
#include "platform/runtime/Log.h"
#include "platform/text/ParseWhole.h"
#include "social/chat/ChatBarView.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatDescSorter.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/GetChatInfoPacket.h"
#include "ui/widgets/BindTap.h"

void ChatBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("groupHe", groupHe);
    v.Field("groupMe", groupMe);
    v.Field("btnList", btnList);
}

void ChatBar::Start() {
    EndlessScrollerBar::Start();
    BindTap(this, btnList.Get(), "BtnClick", &ChatBar::BtnClick);
}

void ChatBar::Create(const std::any& data) {
    const auto* vo = std::any_cast<std::shared_ptr<ChatVo>>(&data);
    // Data of another type leaves chatVo null; Show then returns at once and BtnClick ignores
    // taps.
    chatVo = vo ? *vo : nullptr;
    Show();
}

void ChatBar::Show() {
    if (!chatVo) return;
    if (btnList) btnList->SetActive(!chatVo->IsSystem());
    const DataPool* pool = DataPool::instance;
    // Server id 0 stands for the player's own server, so a namesake writing from server 7 still
    // lands in groupHe.
    const bool me = pool && chatVo->roleName == pool->roleVo.roleName && chatVo->serverId == 0;
    ChatBarView* shown = me ? groupMe.Get() : groupHe.Get();
    ChatBarView* hidden = me ? groupHe.Get() : groupMe.Get();
    if (hidden) hidden->gameObject()->SetActive(false);
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    shown->Create(chatVo);
    // One head button for both halves: it covers the shown half's head.
    if (btnList && shown->imgHead) {
        const plat::Vec3 head = shown->imgHead->gameObject()->localPosition();
        const plat::Vec3 half = shown->gameObject()->localPosition();
        // Local positions are relative to the parent, so the half's offset is added to the head's:
        // 300 and 40 give 340.
        btnList->SetLocalPosition({half.x + head.x, half.y + head.y, 0});
    }
}

void ChatBar::BtnClick(plat::GameObject* goObj) {
    if (!chatVo || !goObj) return;
    if (goObj == btnList.Get()) {
        if (ChatHooks::hooks.openPlayerMenu) ChatHooks::hooks.openPlayerMenu(chatVo, goObj->WorldPosition());
        return;
    }
    if (goObj != gameObject() || chatVo->IsSystem()) return;
    if (ChatDescSorter::IsInvite(chatVo->msg)) {
        ApplyToSquad(*chatVo);
        return;
    }
    if (chatVo->msgType == ChatDefine::MSG_TYPE_EQUIP) {
        GetChatInfoPacket pkt;
        pkt.msgId = chatVo->msgId;
        pkt.msgType = chatVo->msgType;
        if (GameMain::instance) GameMain::instance->Send(pkt);
    }
}

void ChatBar::ApplyToSquad(const ChatVo& vo) {
    const std::vector<std::string> pieces = ChatDescSorter::InvitePieces(vo.msg);
    int32_t squadId = 0;
    // Nothing is requested unless the invite splits into exactly three pieces and the last parses
    // as the squad id; the middle piece goes along with it.
    if (pieces.size() != 3 || !plat::ParseWhole(pieces[2], squadId)) {
        plat::Log::Error("chat: an invite that names no squad: " + vo.msg);
        return;
    }
    if (!ChatHooks::hooks.requestSquadIn) {
        plat::Log::Info("chat: no squads to apply to squad " + pieces[2]);
        return;
    }
    ChatHooks::hooks.requestSquadIn(squadId, pieces[1]);
}

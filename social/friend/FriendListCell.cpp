/*
 * Runs a friend's row: it shows the remark in place of the name and turns taps on its five buttons
 * into events, packets or panels. Show redraws from mydata, and BtnClick works out which button
 * was tapped by comparing game objects. Deleting takes two steps, as the packet goes out only from
 * the confirm callback.
 */
#include "social/friend/FriendListCell.h"

#include "core/BusListeners.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/FieldVisitor.h"
#include "social/chat/ChatDefine.h"
#include "social/friend/FriendBeiZhuPanel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "social/friend/FriendVo.h"
#include "social/friend/OtherRoleInfo.h"
#include "ui/panels/UIManager.h"

namespace {
constexpr float kEditGap = 25;
constexpr int kChatPage = 2;
} // namespace

void FriendListCell::Fields(plat::FieldVisitor& v) {
    BaseFriendBar::Fields(v);
    v.Field("btnChat", btnChat);
    v.Field("btnDelete", btnDelete);
    v.Field("btnBattle", btnBattle);
    v.Field("btnInfo", btnInfo);
    v.Field("btnEdit", btnEdit);
}

void FriendListCell::Start() {
    BaseFriendBar::Start();
    for (const auto* btn : {&btnChat, &btnDelete, &btnBattle, &btnInfo, &btnEdit})
        BindTap(this, btn->Get(), "BtnClick", &FriendListCell::BtnClick);
}

void FriendListCell::Show() {
    BaseFriendBar::Show();
    if (!mydata) return;
    ScreenKit::Tint(btnChat.Get(), mydata->online);
    const std::string remark = FriendUi::BeiZhu(mydata->roleId);
    if (!remark.empty()) {
        ScreenKit::Literal(txtName, remark);
        SortPos(); // the level and badge follow the text the row shows
    }
    // The remark button follows the name on its own line, under the region's.
    plat::UILabel* name = txtName.Get();
    if (plat::GameObject* edit = btnEdit.Get(); edit && name) {
        plat::Vec3 p = edit->localPosition();
        // Measured after the remark has replaced the name, since the width depends on the final
        // text. A name at x 10 that prints 80 wide puts the button at 10 + 80 + 25 = 115. Only x
        // changes, so the button keeps its own line.
        p.x = name->gameObject()->localPosition().x + name->printedSize().x + kEditGap;
        edit->SetLocalPosition(p);
    }
}

void FriendListCell::BtnClick(plat::GameObject* btn) {
    if (!mydata) return;
    const std::shared_ptr<FriendVo> vo = mydata; // a redraw may rebind this row
    if (btn && btn == btnChat.Get()) {
        // The chat button is tinted for an offline friend but still takes taps, so the state is
        // checked again here.
        if (!vo->online) return ScreenKit::Tip("好友不在线");
        // The menu switch is raised before the chat event, and both carry the same page number.
        FriendUi::Raise(GameEventTypeDefine::ChangeMainMenu, kChatPage);
        FriendUi::Raise(GameEventTypeDefine::FRIEND_CHAT, ChatDefine::FriendChatParam({kChatPage, vo->name}));
    } else if (btn && btn == btnDelete.Get()) {
        // The role id travels with the confirm panel and comes back as the callback's argument, so
        // the answer does not depend on which friend this row shows by then.
        if (UIManager::instance)
            UIManager::instance->CreateConfirmPanel("是否删除好友？", RefCallback(this, &FriendListCell::OnDeleteConfirm),
                                                    vo->roleId, {}, {}, "提示", "确认", "取消");
    } else if (btn && btn == btnBattle.Get()) {
        // FriendListPanel listens for this event and reads the payload as a std::string, so the
        // type passed must stay a string.
        FriendUi::Raise(GameEventTypeDefine::FRIEND_Show_Up, vo->name);
    } else if (btn && btn == btnInfo.Get()) {
        OtherRoleInfoPacket pkt;
        pkt.roleName = vo->name;
        ScreenKit::Send(pkt);
    } else if (btn && btn == btnEdit.Get()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::FriendBeiZhuPanel);
        const plat::UILabel* level = txtLevel.Get();
        // The remark panel gets the level label's world position, or the zero vector when the row
        // has no such label.
        if (auto* p = go ? go->GetComponent<FriendBeiZhuPanel>() : nullptr)
            p->Create(level ? level->gameObject()->WorldPosition() : plat::Vec3{}, vo);
    } else {
        // Buttons this class does not know are left to the base row.
        BaseFriendBar::BtnClick(btn);
    }
}

// An argument that is not a std::string sends nothing. The row and the model are not touched here.
void FriendListCell::OnDeleteConfirm(const EventParam& obj) {
    if (const auto* id = std::any_cast<std::string>(&obj)) FriendUi::SendFriend(FriendPacket::DELETE_FRIEND, *id);
}

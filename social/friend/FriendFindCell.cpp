/*
 * Adds one button to the common friend row, which sends a friend request for the role the row is
 * showing. Start binds the button after the base row has done its own start.
 */
#include "social/friend/FriendFindCell.h"

#include "platform/runtime/FieldVisitor.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void FriendFindCell::Fields(plat::FieldVisitor& v) {
    BaseFriendBar::Fields(v);
    v.Field("btnSend", btnSend);
}

void FriendFindCell::Start() {
    BaseFriendBar::Start();
    for (const auto* btn : {&btnSend})
        BindTap(this, btn->Get(), "OnButton", &FriendFindCell::OnButton);
}

void FriendFindCell::OnButton(plat::GameObject* btn) {
    if (!mydata || !btn) return;
    const FriendModel* m = FriendModel::Current();
    if (!m) return;
    // A full friend list is caught here, before sending, so the player gets a tip and the button
    // stays usable.
    if (m->FriendsFull()) return ScreenKit::Tip("好友人数已满");
    FriendUi::SendFriend(FriendPacket::ADD_FRIEND, mydata->roleId);
    // Hidden at once, without waiting for an answer, so a second tap cannot send the same request
    // again.
    btn->SetActive(false);
}

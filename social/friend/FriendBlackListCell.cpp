/*
 * Sends the request to unblock the role bound to the row. The row itself is not removed here; it
 * stays until its list is redrawn.
 */
#include "social/friend/FriendBlackListCell.h"

#include "platform/runtime/FieldVisitor.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/widgets/BindTap.h"

void FriendBlackListCell::Fields(plat::FieldVisitor& v) {
    BaseFriendBar::Fields(v);
    v.Field("btnDelete", btnDelete);
}

void FriendBlackListCell::Start() {
    BaseFriendBar::Start();
    for (const auto* btn : {&btnDelete})
        BindTap(this, btn->Get(), "OnButton", &FriendBlackListCell::OnButton);
}

void FriendBlackListCell::OnButton(plat::GameObject* btn) {
    // A row with no record bound ignores the tap.
    if (!mydata || !btn) return;
    FriendUi::SendFriend(FriendPacket::REMOVE_BLACK, mydata->roleId);
}

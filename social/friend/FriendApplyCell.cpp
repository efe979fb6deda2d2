/*
 * Sends the accept or refuse request for the applicant bound to the row. Both buttons share one
 * handler, which tells them apart by the tapped object.
 */
#include "social/friend/FriendApplyCell.h"

#include "platform/runtime/FieldVisitor.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void FriendApplyCell::Fields(plat::FieldVisitor& v) {
    BaseFriendBar::Fields(v);
    v.Field("btnAgree", btnAgree);
    v.Field("btnRefuse", btnRefuse);
}

void FriendApplyCell::Start() {
    BaseFriendBar::Start();
    for (const auto* btn : {&btnAgree, &btnRefuse})
        BindTap(this, btn->Get(), "OnButton", &FriendApplyCell::OnButton);
}

void FriendApplyCell::OnButton(plat::GameObject* btn) {
    if (!mydata || !btn) return;
    // Refusing is handled first, so it needs neither a model nor room in the friend list; only
    // accepting goes through those checks.
    if (btn == btnRefuse.Get()) return FriendUi::SendFriend(FriendPacket::REFUSE_APPLY_FRIEND, mydata->roleId);
    const FriendModel* m = FriendModel::Current();
    if (!m) return;
    if (m->FriendsFull()) return ScreenKit::Tip("好友人数已满");
    FriendUi::SendFriend(FriendPacket::AGREE_APPLY_FRIEND, mydata->roleId);
}

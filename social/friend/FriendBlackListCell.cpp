#include "social/friend/FriendBlackListCell.h"

#include "platform/runtime/FieldVisitor.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendUi.h"

void FriendBlackListCell::Fields(plat::FieldVisitor& v) {
    BaseFriendBar::Fields(v);
    v.Field("btnDelete", btnDelete);
}

void FriendBlackListCell::Start() {
    BaseFriendBar::Start();
    plat::Ref<FriendBlackListCell> self(this);
    for (const auto* btn : {&btnDelete})
        FriendUi::OnClick(btn->Get(), [self](plat::GameObject* go) {
            if (FriendBlackListCell* c = self.Get()) c->OnButton(go);
        });
}

void FriendBlackListCell::OnButton(plat::GameObject* btn) {
    if (!mydata || !btn) return;
    FriendUi::SendFriend(FriendPacket::REMOVE_BLACK, mydata->roleId);
}

/*
 * Rebuilds the applicant list from the model's applyIds, and does so again whenever kPdInfo is
 * raised.
 */
#include "social/friend/FriendApplyPanel.h"

#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendRows.h"
#include "ui/lists/EndlessScrollView.h"

int FriendApplyPanel::Request() const { return FriendPacket::GET_ALL_DATA; }

void FriendApplyPanel::Listen(BusListeners& on) {
    on.Add(FriendModel::kPdInfo, RefCallback<FriendTabView>(this, &FriendTabView::ShowView));
}

void FriendApplyPanel::Draw(EndlessScrollView& list) {
    const FriendModel* m = FriendModel::Current();
    // Returning before Remove leaves the rows already drawn in place when there is no model.
    if (!m) return;
    list.Remove();
    FriendRows::Add(list, kBarPath, m->applyIds, *m);
    list.Init();
}

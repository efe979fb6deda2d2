/*
 * Draws the blocked roles held by the model, once on start and again on each kPdInfo event,
 * keeping the scroll position.
 */
#include "social/friend/FriendBlackListPanel.h"

#include "platform/widgets/UIPanel.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendPacket.h"
#include "social/friend/FriendRows.h"
#include "ui/lists/EndlessScrollView.h"

void FriendBlackListPanel::Start() {
    FriendTabView::Start();
    ShowView();
}

int FriendBlackListPanel::Request() const { return FriendPacket::GET_ALL_DATA; }

void FriendBlackListPanel::Listen(BusListeners& on) {
    on.Add(FriendModel::kPdInfo, RefCallback<FriendTabView>(this, &FriendTabView::ShowView));
}

void FriendBlackListPanel::Draw(EndlessScrollView& list) {
    const FriendModel* m = FriendModel::Current();
    if (!m) return;
    // Read before Remove, while the old rows still stand, and restored only if at least one row
    // was added.
    const plat::Vec2 offset = list.panel ? list.panel->clipOffset() : plat::Vec2{};
    list.Remove();
    if (FriendRows::Add(list, kBarPath, m->blacklist, *m) > 0) list.MoveToOffset(offset);
}

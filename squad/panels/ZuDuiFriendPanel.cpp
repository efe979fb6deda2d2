/*
 * Lists the friends who can be invited and shows their number against the maximum. Each Show
 * rebuilds all rows from the sorted records, and each row receives a copy of its record and a
 * callback that runs Show again after an invitation.
 */
#include "squad/panels/ZuDuiFriendPanel.h"
#include "ui/widgets/ScreenKit.h"

#include <any>

#include "social/friend/FriendModel.h"
#include "social/friend/FriendOrder.h"
#include "squad/panels/SquadUi.h"
#include "squad/panels/ZuDuiFriendBar.h"
#include "platform/widgets/UIPanel.h"
#include "ui/lists/EndlessScrollView.h"

void ZuDuiFriendPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtFriendNum", txtFriendNum);
    v.Field("myScroller", myScroller);
}

void ZuDuiFriendPanel::Start() {
    BasePanel::Start();
    Show();
}

void ZuDuiFriendPanel::Show() {
    // The friends in the friend screen's order.
    const std::vector<std::shared_ptr<FriendVo>> friends = FriendOrder::SortedRecords();
    const FriendModel* model = FriendModel::Current();
    ScreenKit::Text(txtFriendNum, std::to_string(friends.size()) + "/" + std::to_string(model ? model->maxFriend : 0));
    EndlessScrollView* list = myScroller.Get();
    if (!list) return;
    // Read before Remove empties the list, so that the redraw after an invitation can return the
    // player to the same place.
    const plat::Vec2 offset = list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
    list->Remove();
    plat::Ref<ZuDuiFriendPanel> self(this);
    for (const std::shared_ptr<FriendVo>& f : friends)
        list->AddChild(ZuDuiFriendBar::kTemplate, std::any(ZuDuiFriendBar::Data{[self] {
                                                                               if (ZuDuiFriendPanel* p = self.Get()) p->Show();
                                                                           },
                                                                           *f}));
    // With no rows there is no place to return to, so the empty list is only initialised.
    if (friends.empty()) list->Init();
    else list->MoveToOffset(offset);
}

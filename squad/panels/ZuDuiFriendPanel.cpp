#include "squad/panels/ZuDuiFriendPanel.h"

#include <any>

#include "squad/ZuDuiHooks.h"
#include "ui/widgets/ScreenKit.h"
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
    const ZuDuiHooks& h = ZuDuiHooks::hooks;
    // The friend list comes sorted as the friend screen sorts it.
    const std::vector<ZuDuiHooks::Friend> friends = h.friends ? h.friends() : std::vector<ZuDuiHooks::Friend>{};
    ScreenKit::Text(txtFriendNum, std::to_string(friends.size()) + "/" + std::to_string(h.maxFriend ? h.maxFriend() : 0));
    EndlessScrollView* list = myScroller.Get();
    if (!list) return;
    const plat::Vec2 offset = list->panel.Get() ? list->panel.Get()->clipOffset() : plat::Vec2{};
    list->Remove();
    plat::Ref<ZuDuiFriendPanel> self(this);
    for (const ZuDuiHooks::Friend& f : friends)
        list->AddChild(ZuDuiFriendBar::kTemplate, std::any(ZuDuiFriendBar::Data{[self] {
                                                                               if (ZuDuiFriendPanel* p = self.Get()) p->Show();
                                                                           },
                                                                           f}));
    if (friends.empty()) list->Init();
    else list->MoveToOffset(offset);
}

#include "social/friend/FriendTabView.h"

#include "platform/runtime/FieldVisitor.h"
#include "social/friend/FriendUi.h"
#include "ui/lists/EndlessScrollView.h"

void FriendTabView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("scroller", scroller);
}

void FriendTabView::Init() {
    if (!listening_) {
        listening_ = true;
        Listen(listeners_);
    }
    init = true;
    OnOpen();
    FriendUi::SendFriend(Request(), "");
}

void FriendTabView::Clear() {
    // A list that never opened is empty, and not laid out yet: emptying it would move it.
    if (!init) return;
    init = false;
    if (EndlessScrollView* list = scroller.Get()) list->Remove();
}

void FriendTabView::ShowView(const EventParam&) {
    if (!init) return;
    if (EndlessScrollView* list = scroller.Get()) Draw(*list);
}

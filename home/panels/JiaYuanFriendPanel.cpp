#include "home/panels/JiaYuanFriendPanel.h"

#include "home/panels/HomeUi.h"
#include "home/panels/JiaYuanFriendBar.h"
#include "home/panels/JiaYuanVisit.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Random.h"
#include "social/friend/FriendOrder.h"
#include "social/friend/FriendVo.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanFriendPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("inputName", inputName);
    v.Field("btnSearch", btnSearch);
    v.Field("btnVisit", btnVisit);
    v.Field("btnBlock", btnBlock);
    v.Field("scroller", scroller);
}

void JiaYuanFriendPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnVisit, &btnBlock, &btnSearch})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanFriendPanel::BtnClick);
    ShowView();
}

void JiaYuanFriendPanel::SendVisitPkt(const std::string& name) { JiaYuanVisit::Visit(name); }

void JiaYuanFriendPanel::ShowView() {
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    list->Remove();
    // The friends in the friend list's order.
    for (const std::shared_ptr<FriendVo>& f : FriendOrder::SortedRecords())
        list->AddChild(JiaYuanFriendBar::kTemplate, std::any(JiaYuanFriendBar::Data{*f, &JiaYuanFriendPanel::SendVisitPkt}));
    list->Init();
}

void JiaYuanFriendPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnVisit.Get()) {
        const std::vector<std::shared_ptr<FriendVo>> friends = FriendOrder::SortedRecords();
        if (friends.empty()) return;
        SendVisitPkt(friends[size_t(plat::Random::Shared().Below(int32_t(friends.size())))]->name);
    } else if (btn == btnBlock.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanStreetPanel);
        ScreenKit::Close(PANEL_ID::JiaYuanFriendPanel);
    } else if (btn == btnSearch.Get()) {
        const std::string name = inputName.Get() ? inputName.Get()->value() : std::string();
        if (name.empty() || name == HomeUi::RoleName()) return;
        SendVisitPkt(name);
    }
}

/*
 * Lists the player's friends with a visit button each, and starts visits to a random friend or to
 * a typed name. ShowView rebuilds the list from the friend model, and the rows, the random pick
 * and the search all end in SendVisitPkt.
 */
#include "home/panels/JiaYuanFriendPanel.h"

#include "home/panels/HomeUi.h"
#include "home/panels/JiaYuanFriendBar.h"
#include "home/panels/JiaYuanVisit.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "social/friend/FriendModel.h"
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
    // Old rows go before new ones are added, and Init comes last, once the rows are in. Without a
    // friend model the list ends up empty.
    list->Remove();
    // The model's order as it stands: this screen reads the list and leaves sorting to the
    // friends tab. An id the server sent no record for gets no row.
    if (const FriendModel* m = FriendModel::Current())
        for (const std::string& id : m->friends)
            if (const std::shared_ptr<FriendVo> f = m->GetRoleById(id))
                list->AddChild(JiaYuanFriendBar::kTemplate, std::any(JiaYuanFriendBar::Data{*f, &JiaYuanFriendPanel::SendVisitPkt}));
    list->Init();
}

void JiaYuanFriendPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    // The empty check must stay ahead of the draw, since Below needs a positive count. With 5
    // friends the index runs from 0 to 4. A drawn id without a record is logged and not drawn
    // again.
    if (btn == btnVisit.Get()) {
        const FriendModel* m = FriendModel::Current();
        if (!m || m->friends.empty()) return;
        const std::string& id = m->friends[size_t(plat::Random::Shared().Below(int32_t(m->friends.size())))];
        const std::shared_ptr<FriendVo> f = m->GetRoleById(id);
        if (!f) return plat::Log::Error("home friends: friend \"" + id + "\" has no record; no visit");
        SendVisitPkt(f->name);
    } else if (btn == btnBlock.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanStreetPanel);
        ScreenKit::Close(PANEL_ID::JiaYuanFriendPanel);
    } else if (btn == btnSearch.Get()) {
        const std::string name = inputName.Get() ? inputName.Get()->value() : std::string();
        // An empty name and the player's own name are dropped without a message.
        if (name.empty() || name == ScreenKit::RoleName()) return;
        SendVisitPkt(name);
    }
}

/*
 * Lists the arena's reward mails under their total. Start listens for the mailbox event and then
 * asks the server for the mails. When the event comes, Show ignores its parameter and rebuilds the
 * whole list from the mailbox model in the data pool.
 */
#include "pvp/arena/panels/XueZhanRewardPanel.h"

#include "core/DataPool.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanEmailPacket.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/ScreenKit.h"

namespace {
}

void XueZhanRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtAllReward", txtAllReward);
    v.Field("scroller", scroller);
}

void XueZhanRewardPanel::Start() {
    // Registered before the request is sent, so the answer finds its listener.
    listeners_.Add(XueZhanModel::kPdEmail, RefCallback(this, &XueZhanRewardPanel::Show));
    XueZhanEmailPacket pkt;
    pkt.operate = XueZhanEmailPacket::GETALLDATA;
    ScreenKit::Send(pkt);
    // Taps on the panel's own object would reach the background behind the list.
    if (auto* box = gameObject()->GetComponent<plat::BoxCollider>())
        if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(box);
}

void XueZhanRewardPanel::OnDestroyed() {
    // Unhooked before the base teardown, so a later mailbox event does not call into a destroyed
    // panel.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void XueZhanRewardPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        DataPool* pool = DataPool::instance;
        XueZhanEmailModel* box = pool ? pool->xueZhanEmail.get() : nullptr;
        EndlessScrollView* list = scroller.Get();
        if (!box || !list) return;
        // The list keeps its scroll position across a claim.
        const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
        list->Remove();
        ScreenKit::Text(txtAllReward, std::to_string(box->rmb));
        // Rows take the order of cells, so the sort has to come before they are added.
        box->Sort();
        for (const auto& mail : box->cells) list->AddChild(kBarPath, mail);
        list->MoveToOffset(offset);
    });
}

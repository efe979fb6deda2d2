/*
 * Requests the whole mailbox when the panel starts and redraws the totals and rows whenever
 * kPdEmail arrives. The event only signals the change: Show ignores its argument and reads the
 * mails from the model.
 */
#include "pvp/campwar/finals/ZhenYingZhanYaZhuInfoPanel.h"

#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/BoxCollider.h"
#include "pvp/campwar/model/ZhenYingEmailPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"
#include "social/mail/EmailVo.h"
#include "ui/lists/EndlessScrollView.h"

void ZhenYingZhanYaZhuInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtAllReward", txtAllReward);
    v.Field("txtXueJingReward", txtXueJingReward);
    v.Field("scroller", scroller);
}

void ZhenYingZhanYaZhuInfoPanel::Start() {
    BasePanel::Start();
    // Registered before the request goes out, so the answer finds a listener.
    listeners_.Add(ZhenYingModel::kPdEmail, RefCallback(this, &ZhenYingZhanYaZhuInfoPanel::Show));
    ZhenYingEmailPacket ask;
    ask.operate = ZhenYingEmailPacket::GETALLDATA;
    ScreenKit::Send(ask);
    // The list's own root takes no touches: clicks reach the rows and the board below.
    if (auto* touch = gameObject()->GetComponent<plat::BoxCollider>()) touch->SetEnabled(false);
}

void ZhenYingZhanYaZhuInfoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ZhenYingZhanYaZhuInfoPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        const ZhenYingModel* m = ZhenYingZhanUi::Model();
        EndlessScrollView* list = scroller.Get();
        if (!m || !list) return;
        // Old rows go first, so a repeated event replaces the list instead of adding to it; Init
        // follows the last AddChild.
        list->Remove();
        const XueZhanEmailModel& mails = m->zhenYingEmailData;
        ScreenKit::Text(txtAllReward, std::to_string(mails.rmb));
        ScreenKit::Text(txtXueJingReward, std::to_string(mails.xuejing));
        // The row unpacks exactly a shared_ptr<EmailVo>, so the cells must keep that element type.
        for (const auto& mail : mails.cells) list->AddChild(kBarPath, mail);
        list->Init();
    });
}

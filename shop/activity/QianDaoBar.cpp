/*
 * Draws one day's row of the sign-in and sends the claim for it. The row keeps no claim state of
 * its own: Show and Claimable both read PayModel, and Show runs at Start and on the recharge
 * response. A claim locks the button, which a redraw or a refusal then unlocks.
 */
#include "shop/activity/QianDaoBar.h"

#include "core/Opcodes.h"
#include "platform/script/PatchHooks.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/ZhouQianDaoPacket.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void QianDaoBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("ylq", ylq);
    v.Field("lq", lq);
    v.Field("dlq", dlq);
    v.Field("day", day);
}

void QianDaoBar::Start() {
    // Both objects share one handler, which tells them apart by object name, so renaming them in
    // the template breaks the click.
    for (plat::GameObject* b : {icon.Get(), lq.Get()}) {
        if (!b) continue;
        BindTap(this, b, "ClickBtn", &QianDaoBar::ClickBtn);
    }
    listeners_.Add(Opcodes::RESPONSE_CHONGZHI, CallBackFunctionWithObject(this, &QianDaoBar::Show));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &QianDaoBar::OnResult));
    Show();
}

void QianDaoBar::OnDestroyed() { listeners_.RemoveAll(); }

bool QianDaoBar::Claimable() const {
    const PayModel* m = PayUi::Model();
    // With lastQianDaoDay 2 and lastQianDao 0 only day 3 passes; a nonzero lastQianDao blocks all
    // rows.
    return m && m->lastQianDaoDay + 1 == day && m->lastQianDao == 0;
}

void QianDaoBar::Show(const EventParam&) {
    PATCH_HOOK("QianDaoBar.Show", this);
    // A row whose day was not set stays as the template drew it.
    if (day <= 0) return;
    const PayModel* m = PayUi::Model();
    const int32_t taken = m ? m->lastQianDaoDay : 0;
    // The three conditions exclude one another, so exactly one marker is asked to show.
    ScreenKit::Show(ylq, taken >= day);
    ScreenKit::Show(lq, taken < day && Claimable());
    ScreenKit::Show(dlq, taken < day && !Claimable());
    ScreenKit::Clickable(lq.Get(), true);
}

void QianDaoBar::ClickBtn(plat::GameObject* clicked) {
    if (!clicked) return;
    if (clicked->name() == "lq") {
        if (!Claimable()) return;
        ZhouQianDaoPacket pkt;
        ScreenKit::Send(pkt);
        // Locked after sending, so a second press cannot send the claim twice.
        ScreenKit::Clickable(clicked, false);
    } else if (clicked->name() == "icon") {
        Preview(day);
    }
}

void QianDaoBar::Preview(int32_t d) {
    static constexpr int32_t kEquips[] = {11700201, 11700202, 11700203, 11700204, 11700705};
    if (d == 1) ActivityUi::PreviewHero(80400005);
    else if (d == 2) ActivityUi::PreviewHero(80500005);
    else if (d >= 3 && d <= 7) ActivityUi::PreviewEquip(kEquips[d - 3]);
}

void QianDaoBar::OnResult(const EventParam&) {
    if (ScreenKit::Refused(ZhouQianDaoPacket::kPktId)) ScreenKit::Clickable(lq.Get(), true);
}

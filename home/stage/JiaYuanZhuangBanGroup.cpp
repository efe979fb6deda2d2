/*
 * Handles the two taps of a small panel: one switches the whole object off, the other runs the
 * tween forwards or backwards, with ifOpen remembering which way it went last.
 */
#include "home/stage/JiaYuanZhuangBanGroup.h"

#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/widgets/BindTap.h"

void JiaYuanZhuangBanGroup::Fields(plat::FieldVisitor& v) {
    v.Field("btnBack", btnBack);
    v.Field("btnZhuangBan", btnZhuangBan);
    v.Field("ts", ts);
}

void JiaYuanZhuangBanGroup::Start() {
    BindTap(this, btnBack.Get(), "BtnClick", &JiaYuanZhuangBanGroup::BtnClick);
    BindTap(this, btnZhuangBan.Get(), "BtnClick", &JiaYuanZhuangBanGroup::BtnClick);
}

void JiaYuanZhuangBanGroup::Init() {
    if (plat::Tween* t = ts.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    // Must agree with the forward tween above, or the next tap would play the wrong way.
    ifOpen = true;
}

void JiaYuanZhuangBanGroup::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnBack.Get()) {
        gameObject()->SetActive(false);
        Hide();
    } else if (btn == btnZhuangBan.Get()) {
        // With ifOpen true this plays backwards and the flag then turns false; the flag flips even
        // without a tween.
        if (plat::Tween* t = ts.Get()) t->Play(!ifOpen);
        ifOpen = !ifOpen;
    }
}

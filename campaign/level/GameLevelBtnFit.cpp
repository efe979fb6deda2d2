/*
 * Lays out the active buttons in a row and sets how far the group slides when opened. OnCreated
 * records the folded position and binds the two toggle buttons, BtnClick plays the tween in either
 * direction, and Fit must be called again whenever a button is shown or hidden.
 */
#include "campaign/level/GameLevelBtnFit.h"

#include "platform/script/PatchHooks.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/widgets/BindTap.h"

void GameLevelBtnFit::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btns", btns);
    v.Field("btnOpen", btnOpen);
    v.Field("btnClose", btnClose);
    v.Field("groupBtns", groupBtns);
    v.Field("tp", tp);
}

void GameLevelBtnFit::OnCreated() {
    const plat::Vec3 here = gameObject()->localPosition();
    // The folded x comes from the tween's own start when there is one; y and z come from this
    // object.
    startPos = {tp ? tp->from.x : here.x, here.y, here.z};
    if (btnOpen) btnOpen->SetActive(true);
    if (btnClose) btnClose->SetActive(false);
    for (auto* b : {btnOpen.Get(), btnClose.Get()})
        if (b)
            BindTap(this, b, "BtnClick", &GameLevelBtnFit::BtnClick);
}

void GameLevelBtnFit::BtnClick(plat::GameObject* go) {
    PATCH_HOOK("GameLevelBtnFit.BtnClick", this, plat::ObjRef(go));
    const bool open = go == btnOpen.Get();
    if (!open && go != btnClose.Get()) return;
    if (plat::TweenPosition* t = tp.Get()) t->Play(open);
    if (btnOpen) btnOpen->SetActive(!open);
    if (btnClose) btnClose->SetActive(open);
}

void GameLevelBtnFit::Fit() {
    PATCH_HOOK("GameLevelBtnFit.Fit", this);
    int n = 0;
    for (const auto& b : btns) {
        plat::GameObject* go = b.Get();
        if (!go || !go->activeSelf()) continue;
        // Only active buttons advance n, so a hidden one leaves no gap.
        go->SetLocalPosition({float(n) * kStep, 0, 0});
        ++n;
    }
    if (plat::TweenPosition* t = tp.Get()) {
        t->from = startPos;
        // Three shown buttons give 3 * 90 - 90 = 180, so the open position is 180 left of the
        // folded one.
        t->to = {startPos.x - (float(n) * kStep - kStep), startPos.y, 0};
    }
    if (groupBtns) groupBtns->SetActive(n != 1);
    // The tween is rewound only when the number of buttons changed; a refresh with the same number
    // leaves the column where it is.
    if (n != lastJ) {
        if (plat::TweenPosition* t = tp.Get()) {
            t->ResetToBeginning();
            t->Sample(0, false);
        }
        lastJ = n;
    }
}

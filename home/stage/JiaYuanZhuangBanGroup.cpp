#include "home/stage/JiaYuanZhuangBanGroup.h"

#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"

void JiaYuanZhuangBanGroup::Fields(plat::FieldVisitor& v) {
    v.Field("btnBack", btnBack);
    v.Field("btnZhuangBan", btnZhuangBan);
    v.Field("ts", ts);
}

void JiaYuanZhuangBanGroup::Start() {
    plat::Ref<JiaYuanZhuangBanGroup> self(this);
    auto click = [self](plat::GameObject* go) {
        if (JiaYuanZhuangBanGroup* g = self.Get()) g->BtnClick(go);
    };
    HomeUi::OnClick(btnBack.Get(), click);
    HomeUi::OnClick(btnZhuangBan.Get(), click);
}

void JiaYuanZhuangBanGroup::Init() {
    if (plat::Tween* t = ts.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    ifOpen = true;
}

void JiaYuanZhuangBanGroup::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnBack.Get()) {
        gameObject()->SetActive(false);
        Hide();
    } else if (btn == btnZhuangBan.Get()) {
        if (plat::Tween* t = ts.Get()) t->Play(!ifOpen);
        ifOpen = !ifOpen;
    }
}

/*
 * Switches between the main role's three artifacts and asks for one to be put in use. nowSelect is
 * the artifact on display, nowChoose the one a confirmed change will request, and the model's
 * nowUseId the one in use. A slot tap redraws through Create and Show; a confirmed change only
 * sends a packet, and the display follows when the kMainPd message calls Show.
 */
#include "herocraft/artifact/ShenQiMainPanel.h"

#include <string>

#include "herocraft/artifact/ShenQiModel.h"
#include "herocraft/artifact/ShenQiPacket.h"
#include "herocraft/artifact/ShenQiTables.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticShenQiPool.h"

void ShenQiMainPanel::Fields(plat::FieldVisitor& v) {
    ShenQiScreen::Fields(v);
    v.Field("btnShenQi0", btnShenQi0);
    v.Field("btnShenQi1", btnShenQi1);
    v.Field("btnShenQi2", btnShenQi2);
    v.Field("btnUse", btnUse);
    v.Field("btnUsing", btnUsing);
}

void ShenQiMainPanel::Start() {
    BasePanel::Start();
    BindIcons();
    for (auto* b : {&btnShenQi0, &btnShenQi1, &btnShenQi2, &btnUse, &btnYiJianUp})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &ShenQiMainPanel::BtnClick);
    listeners_.Add(ShenQiModel::kMainPd, RefCallback(this, &ShenQiMainPanel::Show));
}

void ShenQiMainPanel::Create(int32_t id) {
    nowSelect = id;
    Show(EventParam());
}

// Gives the selected artifact to the drawing code, or null when no model exists.
const ShenQiVo* ShenQiMainPanel::Shown() const {
    const ShenQiModel* m = ShenQiTables::Model();
    return m ? m->GetMainShenqi(nowSelect) : nullptr;
}

plat::GameObject* ShenQiMainPanel::SlotButton(int32_t id) const {
    switch (id) {
    case 1: return btnShenQi0.Get();
    case 2: return btnShenQi1.Get();
    case 3: return btnShenQi2.Get();
    default: return nullptr;
    }
}

// Nothing is redrawn until the model holds the selected artifact.
void ShenQiMainPanel::Show(const EventParam&) {
    const ShenQiVo* vo = Shown();
    const ShenQiModel* m = ShenQiTables::Model();
    if (!vo || !m) return;
    const bool inUse = nowSelect == m->nowUseId;
    ScreenKit::Show(btnUse, !inUse);
    ScreenKit::Show(btnUsing, inUse);
    // The "using" mark moves to the slot in use and the use button to the selected slot. An id
    // outside 1 to 3 has no slot, so that object keeps its place.
    if (plat::GameObject* slot = SlotButton(m->nowUseId); slot && btnUsing)
        btnUsing->SetWorldPosition(slot->WorldPosition());
    if (plat::GameObject* slot = SlotButton(nowSelect); slot && btnUse) btnUse->SetWorldPosition(slot->WorldPosition());
    staticShenQiVo = ShenQiTables::Row(vo->id);
    ShowCurrencies();
    if (!staticShenQiVo) return;
    ScreenKit::Text(txtTitle, staticShenQiVo->name);
    ShowBody(*vo, *staticShenQiVo);
}

void ShenQiMainPanel::BtnClick(plat::GameObject* btn) {
    const ShenQiModel* m = ShenQiTables::Model();
    if (!btn || !m) return;
    for (int32_t id = 1; id <= 3; ++id)
        if (btn == SlotButton(id)) {
            Create(id);
            // The artifact already in use is never taken as the choice, so tapping its slot leaves
            // the earlier nowChoose standing.
            if (m->nowUseId != id) nowChoose = id;
            return;
        }
    if (btn == btnUse.Get()) {
        plat::Ref<ShenQiMainPanel> me(this);
        ScreenKit::Confirm("是否将主角神器换成" + ShenQiTables::MainKind(nowChoose) + "属性", plat::ObjRef(this),
                          [me] { me.Get()->OnChangeConfirm(); });
    } else if (btn == btnYiJianUp.Get()) {
        YiJian(templateId);
    }
}

// Reads nowChoose when the player confirms, the same field the question's text was built from.
void ShenQiMainPanel::OnChangeConfirm() {
    ShenQiPacket pkt(ShenQiPacket::OPERATE_USE);
    pkt.sqId = nowChoose;
    ScreenKit::Send(pkt);
}

/*
 * Shows the squad notice and lets the leader replace it. Show fills the label from the model and
 * offers the edit button; BtnClick switches to the input, then tests and sends the text on saving.
 * Editing swaps label and input, while the two buttons are switched separately by Show and
 * BtnClick.
 */
#include "squad/panels/ZuDuiGongGaoPanel.h"

#include "core/localStorage.h"
#include "platform/runtime/BoxCollider.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/panels/ZuDuiNameRule.h"
#include "squad/panels/ZuDuiTeamPanel.h"

void ZuDuiGongGaoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtGongGao", txtGongGao);
    v.Field("input", input);
    v.Field("btnEdit", btnEdit);
    v.Field("btnSave", btnSave);
}

void ZuDuiGongGaoPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnEdit, &btnSave}) BindClick(b->Get(), "BtnClick", &ZuDuiGongGaoPanel::BtnClick);
    // Show does not touch the visibility of label and input, so the reading state is set here
    // first.
    Editing(false);
    Show();
}

bool ZuDuiGongGaoPanel::Leader() const {
    const ZuDuiModel* m = ZuDuiModel::Current();
    return m && m->junTuanInfoVo.leaderId == ScreenKit::RoleId();
}

// The input takes touches and shows only while editing; the notice label shows otherwise.
void ZuDuiGongGaoPanel::Editing(bool on) {
    if (plat::UIInput* in = input.Get()) {
        in->SetEnabled(on);
        if (auto* box = in->gameObject()->GetComponent<plat::BoxCollider>()) box->SetEnabled(on);
        in->gameObject()->SetActive(on);
    }
    if (plat::UILabel* l = txtGongGao.Get()) l->gameObject()->SetActive(!on);
}

void ZuDuiGongGaoPanel::Show() {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    const std::string& desc = m->junTuanInfoVo.desc;
    // The key starts with the role name, so roles on the same device keep separate records of the
    // notice they last saw.
    localStorage::setItem(ScreenKit::RoleName() + ZuDuiTeamPanel::kNoticeKey, desc);
    ScreenKit::Literal(txtGongGao, desc);
    ScreenKit::Show(btnEdit, Leader());
    ScreenKit::Show(btnSave, false);
}

void ZuDuiGongGaoPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    plat::UIInput* in = input.Get();
    if (btn == btnEdit.Get()) {
        Editing(true);
        if (in) {
            const ZuDuiModel* m = ZuDuiModel::Current();
            // Filled from the model, so an edit starts from the stored notice and not from text
            // left over from an earlier one.
            in->SetValue(m ? m->junTuanInfoVo.desc : std::string());
            in->SetSelected(true);
        }
        ScreenKit::Show(btnSave, true);
        ScreenKit::Show(btnEdit, false);
    } else if (btn == btnSave.Get()) {
        const std::string text = in ? in->value() : std::string();
        const std::string tip = ZuDuiNameRule::CheckNotice(text);
        // Returns before anything is hidden, so the input and the save button stay and the text
        // can be corrected.
        if (!tip.empty()) return ScreenKit::Tip(tip);
        ScreenKit::Show(btnSave, false);
        ZuDuiPacket::Send(ZuDuiPacket::CHANGE_DESC, 0, text);
        Editing(false);
        ScreenKit::Show(btnEdit, Leader());
    }
}

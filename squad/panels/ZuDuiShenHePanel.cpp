/*
 * Opens on the approval type held in the model, or 0 without one, and sends the chosen index on
 * saving.
 */
#include "squad/panels/ZuDuiShenHePanel.h"

#include "squad/model/ZuDuiModel.h"
#include "squad/model/ZuDuiPacket.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

void ZuDuiShenHePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("btnSave", btnSave);
}

void ZuDuiShenHePanel::Start() {
    BasePanel::Start();
    BindClick(btnSave.Get(), "BtnClick", &ZuDuiShenHePanel::BtnClick);
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(m ? m->junTuanInfoVo.shenHeType : 0);
}

void ZuDuiShenHePanel::BtnClick(plat::GameObject*) {
    // The tip comes with the click, not with an answer from the server; without a select group, 0
    // is sent.
    ScreenKit::Tip("设置已保存");
    ZuDuiPacket::Send(ZuDuiPacket::CHANGE_SHENHE_TYPE, selectGroup.Get() ? selectGroup.Get()->nowSelect : 0);
}

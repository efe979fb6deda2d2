/*
 * Confirms one exchange and sends it. The opener passes the row id and the question through
 * Create, OK sends the packet with that id and closes the panel, and the check box writes its
 * choice to the shared UI data that the exchange rows read.
 */
#include "shop/activity/jizi/JiZiConfirmPanel.h"

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelfCheckBox.h"

void JiZiConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnOK", btnOK);
    v.Field("selfCheckBox", selfCheckBox);
    v.Field("txtDesc", txtDesc);
}

void JiZiConfirmPanel::Start() {
    BasePanel::Start();
    if (SelfCheckBox* box = selfCheckBox.Get()) box->callback = CallBackFunctionWithInt(this, &JiZiConfirmPanel::OnCheck);
    if (plat::GameObject* b = btnOK.Get()) BindClick(b, "BtnClick", &JiZiConfirmPanel::BtnClick);
}

void JiZiConfirmPanel::Create(int32_t rowId, const std::string& text) {
    id = rowId;
    desc = text;
    ScreenKit::Text(txtDesc, desc);
}

void JiZiConfirmPanel::OnCheck(int) {
    const SelfCheckBox* box = selfCheckBox.Get();
    DataPool* pool = DataPool::instance;
    // The flag means "ask again", the opposite of the box: a ticked box stores false, and the next
    // exchange is sent without this panel.
    if (box && pool && pool->uiData) pool->uiData->jiziConfirm = !box->Selected();
}

void JiZiConfirmPanel::BtnClick(plat::GameObject* button) {
    // Any button but OK is ignored, so only OK can spend the words.
    if (!button || button != btnOK.Get()) return;
    JiZiPacket pkt(JiZiPacket::DUIHUAN, id);
    ScreenKit::Send(pkt);
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::JiZiConfirmPanel);
}

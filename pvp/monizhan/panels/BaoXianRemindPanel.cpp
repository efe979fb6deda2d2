/*
 * Offers insurance before a match begins without it. Create stores the call that starts the match;
 * cancel closes the panel and runs that call, while sure sends the purchase and leaves the start
 * to the main panel. The check box writes the reminder setting straight to the player's UI data.
 */
#include "pvp/monizhan/panels/BaoXianRemindPanel.h"

#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "pvp/arena/ArenaUi.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/monizhan/model/MoNiZhanPacket.h"
#include "pvp/monizhan/panels/MoNiZhanPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/SelfCheckBox.h"

void BaoXianRemindPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnCancel", btnCancel);
    v.Field("btnSure", btnSure);
    v.Field("selfCheckBox", selfCheckBox);
}

void BaoXianRemindPanel::Start() {
    BasePanel::Start();
    for (const auto* b : {&btnCancel, &btnSure})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &BaoXianRemindPanel::BtnClick);
    if (SelfCheckBox* box = selfCheckBox.Get())
        box->callback = CallBackFunctionWithInt::Keyed(this, 0, [self = plat::Ref<BaoXianRemindPanel>(this)](int value) {
            if (BaoXianRemindPanel* p = self.Get()) p->OnCheck(value);
        });
}

void BaoXianRemindPanel::Create(CallFunction start) { cb = std::move(start); }

void BaoXianRemindPanel::OnCheck(int) {
    UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    // A ticked box means no more reminders, hence the negation.
    if (ui && selfCheckBox) ui->isRemindBuyBaoXian = !selfCheckBox->Selected();
}

void BaoXianRemindPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    // Copied first, so the call does not depend on the panel after it closes.
    const CallFunction start = cb;
    if (btn->name() == "btnCancel") {
        ScreenKit::Close(PANEL_ID::BaoXianRemindPanel);
        start();
        return;
    }
    if (btn->name() != "btnSure") return;
    const DataPool* pool = DataPool::instance;
    // With too few diamonds the offer stays open and nothing is sent.
    if (!pool || pool->roleVo.rmb < MoNiZhanPanel::kBaoXianPrice) return ScreenKit::Tip("钻石不足");
    MoNiZhanPacket pkt;
    pkt.operate = MoNiZhanPacket::BAOXIAN;
    ScreenKit::Send(pkt);
    // The match waits for the server to show the uses bought, so a refused purchase never
    // plays it uninsured.
    if (UIManager* ui = UIManager::instance)
        if (plat::GameObject* go = ui->GetPanelById(PANEL_ID::MoNiZhanPanel))
            if (auto* main = go->GetComponent<MoNiZhanPanel>()) main->StartAfterBaoXian();
    ScreenKit::Close(PANEL_ID::BaoXianRemindPanel);
    // Makes the next ShowView of the main panel repaint the insurance count.
    MoNiZhanPanel::ifShuaXin = true;
}

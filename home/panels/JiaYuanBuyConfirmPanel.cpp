/*
 * Offers one plot for gold or diamonds and sees the purchase through. Create fixes street,
 * district and plot, and Start preselects gold. OK checks the balance, sends the request and
 * listens for home messages; BuyConfirm waits for the one that shows a street and then swaps the
 * street screen and this dialog for the home screen.
 */
#include "home/panels/JiaYuanBuyConfirmPanel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JieQuModel.h"
#include "home/model/JieQuPacket.h"
#include "home/panels/HomeUi.h"
#include "ui/widgets/ScreenKit.h"
#include "home/panels/JiaYuanPanel.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/widgets/SelectGroup.h"

void JiaYuanBuyConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("selectGroup", selectGroup);
    v.Field("btnOK", btnOK);
    v.Field("btnCancel", btnCancel);
}

void JiaYuanBuyConfirmPanel::Create(int pos_) {
    // Copied now, so a later district message cannot change which plot is bought. Without a
    // current district both keep their values, 0 at first.
    if (const JieQuModel* m = JieQuModel::Current()) {
        jieIndex = m->jieIndex;
        quIndex = m->quIndex;
    }
    pos = pos_;
}

void JiaYuanBuyConfirmPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnOK, &btnCancel})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanBuyConfirmPanel::BtnClick);
    if (SelectGroup* g = selectGroup.Get()) g->SetIndex(1);
}

void JiaYuanBuyConfirmPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnCancel.Get()) return ScreenKit::Close(PANEL_ID::JiaYuanBuyConfirmPanel);
    if (btn != btnOK.Get()) return;
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    // The selection uses the packet's own numbers, 1 gold and 2 diamonds, and is passed on
    // unchanged as buyType; without a group, gold is taken.
    const int choice = selectGroup.Get() ? selectGroup.Get()->nowSelect : 1;
    // A balance equal to the price is enough: 20,000,000 gold sends the request, 19,999,999 shows
    // the tip.
    if (choice == 1 && pool->roleVo.gold < kGold) return ScreenKit::Tip("金币不足");
    if (choice == 2 && pool->roleVo.rmb < kDiamonds) return ScreenKit::Tip("钻石不足");
    JieQuPacket pkt(JieQuPacket::BUY);
    pkt.jieIndex = jieIndex;
    pkt.quIndex = quIndex;
    pkt.pos = pos;
    pkt.buyType = choice;
    pkt.Send();
    // The dialog stays open while the answer is pending, so OK can be pressed again; the flag
    // keeps a second press from adding the listener twice.
    if (!listening_) {
        listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanBuyConfirmPanel::BuyConfirm));
        listening_ = true;
    }
}

void JiaYuanBuyConfirmPanel::BuyConfirm(const EventParam& message) {
    // Only the own home's message with a street says the plot is bought; another home's
    // message, or one still without a street, is not the answer.
    const auto* msg = std::any_cast<const nlohmann::json*>(&message);
    std::string roleId;
    if (!msg || !*msg || !plat::GetString(**msg, "roleId", roleId) || roleId != ScreenKit::RoleId()) return;
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (!own || own->jieIndex == 0) return;
    // Unsubscribing before the hand-over keeps a later home message from running it again.
    listeners_.RemoveAll();
    listening_ = false;
    ScreenKit::Tip("购买成功！");
    ScreenKit::Close(PANEL_ID::JiaYuanStreetPanel);
    ScreenKit::Close(PANEL_ID::JiaYuanBuyConfirmPanel);
    // The home screen is set up only when Open returned an object with that component; the next
    // panel opens either way.
    if (plat::GameObject* go = ScreenKit::Open(PANEL_ID::JiaYuanPanel))
        if (auto* home = go->GetComponent<JiaYuanPanel>()) home->Create(0);
    ScreenKit::Open(PANEL_ID::JiaYuanBoomPanel);
}

void JiaYuanBuyConfirmPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

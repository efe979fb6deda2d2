/*
 * Shows one saved equipment configuration as a list row and turns taps on it into requests. Create
 * unpacks the configuration and the list's hero, Show paints them, and BtnClick picks the action
 * by the tapped object's name, so those names must match the strings tested there. Wearing,
 * clearing and renaming send packets and leave the name and pieces held here untouched, while
 * reordering goes through the shared model and an event. A rename passes through the edit panel,
 * OnEditCall and, once confirmed, ChangeName, with editPanel linking the steps.
 */
#include "hero/wardrobe/EquipConfigBar.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/save/EquipSavePacket.h"
#include "equip/save/EquipSaveUsePacket.h"
#include "equip/save/EquipSaveVo.h"
#include "hero/model/HeroVo.h"
#include "hero/wardrobe/EquipConfigBodyCell.h"
#include "hero/wardrobe/EquipConfigUi.h"
#include "hero/wardrobe/EquipConfigInfoPanel.h"
#include "hero/wardrobe/EquipNameEditPanel.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void EquipConfigBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("btnEquip", btnEquip);
    v.Field("btnUp", btnUp);
    v.Field("btnDown", btnDown);
    v.Field("btnConfig", btnConfig);
    v.Field("btnDelete", btnDelete);
    v.Field("groupName", groupName);
    v.Field("btnSave", btnSave);
    v.Field("txtName", txtName);
    v.Field("txtNowWare", txtNowWare);
    v.Field("imgChuanDaiZhong", imgChuanDaiZhong);
    v.Field("equips", equips);
}

void EquipConfigBar::Start() {
    EndlessScrollerBar::Start();
    plat::GameObject* label = txtNowWare.Get() ? txtNowWare.Get()->gameObject() : nullptr;
    for (plat::GameObject* go :
         {btnEquip.Get(), btnUp.Get(), btnDown.Get(), btnConfig.Get(), btnDelete.Get(), groupName.Get(), btnSave.Get(), label})
        BindTap(this, go, "BtnClick", &EquipConfigBar::BtnClick);
}

void EquipConfigBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for a wrong type instead of throwing. Both members
    // then become null, and Show and the taps handled here do nothing.
    const Data* d = std::any_cast<Data>(&data);
    if (!d) plat::Log::Error("EquipConfigBar: row data is not a configuration and a hero");
    saveVo = d ? d->save : nullptr;
    nowHero = d ? d->hero : nullptr;
    Show();
}

void EquipConfigBar::Show() {
    if (!saveVo) return;
    if (auto* l = txtName.Get()) l->SetText(saveVo->pageName);
    auto bound = EquipConfigUi::BoundHero(saveVo->index);
    // The worn mark needs a bound hero that is also the list's hero, compared by index rather than
    // by object. A configuration bound to someone else shows only that wearer's name.
    if (auto* g = imgChuanDaiZhong.Get()) g->SetActive(bound && nowHero && bound->index == nowHero->index);
    if (auto* l = txtNowWare.Get()) l->SetText(bound ? EquipConfigUi::WearerName(*bound) : std::string());
    EquipConfigUi::FillBody(equips, saveVo, saveVo->equips, false);
}

void EquipConfigBar::BtnClick(plat::GameObject* goObj) {
    EndlessScrollerBar::BtnClick(goObj);
    if (!goObj || !saveVo) return;
    const std::string& name = goObj->name();
    GameMain* gm = GameMain::instance;
    UIManager* ui = UIManager::instance;
    if (name == "btnEquip" || name == "btnSave") {
        EquipSaveUsePacket pkt;
        // Both buttons send the same packet and differ in the target: btnEquip dresses the list's
        // hero, or sends 0 without one, while btnSave uses the hero index held in the
        // configuration, which CloseList can change.
        pkt.heroIndex = name == "btnEquip" ? (nowHero ? nowHero->index : 0) : saveVo->nowHeroIndex;
        pkt.pageIndex = saveVo->index;
        if (gm) gm->Send(pkt);
        // Shown at once; a refusal follows as the generic result message.
        if (ui) ui->CreateTipsPanel(name == "btnEquip" ? "更换成功" : "保存成功");
    } else if (name == "btnUp" || name == "btnDown") {
        if (DataPool::instance && DataPool::instance->equipSaveModel)
            DataPool::instance->equipSaveModel->ChangeIndex(name == "btnUp", saveVo->index);
        // Raised after the move, so listeners that reread the model find the new order.
        if (EventCenter::instance) EventCenter::instance->CallEvent(EquipSaveModel::kPd, EventParam());
    } else if (name == "btnConfig") {
        EquipPanelUi::PlaySound("9_EquipTiHuan");
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipConfigInfoPanel);
        if (auto* p = go ? go->GetComponent<EquipConfigInfoPanel>() : nullptr) p->Create(saveVo);
    } else if (name == "groupName") {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::EquipNameEditPanel);
        auto* p = go ? go->GetComponent<EquipNameEditPanel>() : nullptr;
        // Renewed on each opening and empty when the panel did not open, so the later steps work
        // on the latest panel or return early.
        editPanel = plat::Ref<EquipNameEditPanel>(p);
        if (p) p->CreateEdit(goObj->WorldPosition(), CallBackFunctionWithObject(this, &EquipConfigBar::OnEditCall), {}, "");
    } else if (name == "btnDelete") {
        if (ui) ui->CreateConfirmPanel("是否清空衣柜？", CallBackFunctionWithObject(this, &EquipConfigBar::OnDelete));
    }
}

void EquipConfigBar::OnDelete(const EventParam&) {
    if (!saveVo || !GameMain::instance) return;
    EquipSavePacket pkt;
    // Only the operation and the page index are filled in; the pieces stay at the packet's
    // defaults, which is how emptying the page is requested.
    pkt.operate = EquipSavePacket::ChangeEquips;
    pkt.index = saveVo->index;
    GameMain::instance->Send(pkt);
}

void EquipConfigBar::OnEditCall(const EventParam&) {
    EquipNameEditPanel* box = editPanel.Get();
    UIManager* ui = UIManager::instance;
    if (!box || !ui) return;
    // An empty name stops here with the edit panel still open, so the player can type again
    // without starting over.
    if (box->Text().empty()) {
        ui->CreateTipsPanel("名称不能为空");
        return;
    }
    ui->CreateConfirmPanel("是否修改配置名称?", CallBackFunctionWithObject(this, &EquipConfigBar::ChangeName));
}

void EquipConfigBar::ChangeName(const EventParam&) {
    EquipNameEditPanel* box = editPanel.Get();
    if (!box) return;
    // The text is read afresh on confirmation, so what is sent is what the box holds now. An
    // unchanged name sends nothing, yet the panel closes all the same.
    const std::string typed = box->Text();
    if (saveVo && typed != saveVo->pageName && GameMain::instance) {
        EquipSavePacket pkt;
        pkt.operate = EquipSavePacket::ChangeName;
        pkt.index = saveVo->index;
        pkt.name = typed;
        GameMain::instance->Send(pkt);
    }
    if (UIManager* ui = UIManager::instance) ui->Destroy(box->panelId);
    editPanel = {};
}

// Takes the index of a chosen hero. It is only stored locally here; the server hears of it when
// btnSave is tapped.
void EquipConfigBar::CloseList(int index) {
    if (!saveVo) return;
    saveVo->nowHeroIndex = index;
    Show();
}

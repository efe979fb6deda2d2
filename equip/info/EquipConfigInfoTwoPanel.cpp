/*
 * Compares a configuration's piece with a bag piece and reports the chosen move as an EquipConfig
 * event. Create resets both gone flags and stores the records before ShowView draws from them.
 * Both cells get the same configuration, so set members on either side are counted against it.
 */
#include "equip/info/EquipConfigInfoTwoPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "equip/info/EquipConfigInfoOneCell.h"
#include "ui/panels/args/EquipConfigInfoTwoArgs.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/save/EquipSaveVo.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/text/EquipVo.h"

void EquipConfigInfoTwoPanel::Fields(plat::FieldVisitor& v) {
    EquipInfoTwoPanel::Fields(v);
    // The wardrobe template names its second discount badge differently.
    v.Field("groupSale1", side2.groupSale);
}

void EquipConfigInfoTwoPanel::OnRecord(const EquipConfigInfoTwoArgs& record) {
    Create(record.save, record.worn, record.package);
}

void EquipConfigInfoTwoPanel::Create(std::shared_ptr<EquipSaveVo> save, std::shared_ptr<EquipVo> ware,
                                     std::shared_ptr<EquipVo> package) {
    nowSave = std::move(save);
    nowHero.reset();
    wareEquip = std::move(ware);
    packageEquip = std::move(package);
    wareGone = packageGone = false;
    ShowView();
}

// Replaces nowSave with the model's active copy when there is one, so later calls of DrawCells and
// SetRequestHeroes work with the fresh configuration. The bag is not searched: a piece that has
// left the configuration gives null.
std::shared_ptr<EquipVo> EquipConfigInfoTwoPanel::RefetchWare() {
    if (!nowSave || !wareEquip) return nullptr;
    if (EquipSaveModel* m = EquipPanelUi::SaveModel())
        if (auto now = m->GetActive(nowSave->index)) nowSave = now;
    return EquipPanelUi::SavePiece(*nowSave, wareEquip->index);
}

void EquipConfigInfoTwoPanel::DrawCells() {
    if (auto* c = dynamic_cast<EquipConfigInfoOneCell*>(wareCell.Get())) c->Create(nowSave, wareEquip, false, false);
    if (auto* c = dynamic_cast<EquipConfigInfoOneCell*>(packageCell.Get())) c->Create(nowSave, packageEquip, false, false);
}

// The strengthen index comes from each piece's wearer, while the lock index of side 1 is the
// configuration's and falls to 0 once the piece is no longer in it. Side 2 is the bag piece, so
// its lock index stays 0 and only it has lock buttons.
void EquipConfigInfoTwoPanel::SetRequestHeroes() {
    side1.strengHeroIndex = wareEquip ? EquipPanelUi::WareHeroIndex(wareEquip->index) : 0;
    side2.strengHeroIndex = packageEquip ? EquipPanelUi::WareHeroIndex(packageEquip->index) : 0;
    const bool holds = nowSave && wareEquip && EquipPanelUi::SavePiece(*nowSave, wareEquip->index);
    side1.lockHeroIndex = holds ? nowSave->index : 0;
    side2.lockHeroIndex = 0;
    side1.sounds = side2.sounds = false;
    side1.lockButtons = false;
    side2.lockButtons = true;
}

// Sends the bag piece, the one to go in; the piece it displaces is not named in the event.
void EquipConfigInfoTwoPanel::Replace() {
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::EquipConfig, EventParam(packageEquip));
    if (UIManager* ui = UIManager::instance) ui->Destroy(panelId);
}

// Sends the same event as Replace but with the configuration's piece, so the piece carried is the
// only difference between the two.
void EquipConfigInfoTwoPanel::TakeOff() {
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::EquipConfig, EventParam(wareEquip));
    if (UIManager* ui = UIManager::instance) ui->Destroy(panelId);
}

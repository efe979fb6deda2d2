/*
 * Shows one piece against a saved configuration and passes wear or take off on as an event. Create
 * stores both records, draws through ShowView and then picks the button by whether the
 * configuration holds the piece. Refetch, DrawCell and SetRequestHeroes replace the steps of the
 * base panel that depend on who owns the piece.
 */
#include "equip/info/EquipConfigInfoOnePanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "equip/info/EquipConfigInfoOneCell.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/save/EquipSaveModel.h"
#include "equip/save/EquipSaveVo.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/text/EquipVo.h"

void EquipConfigInfoOnePanel::OnRecord(const EquipConfigInfoOneArgs& record) {
    Create(record.save, record.piece);
    // Has to follow Create, which sets the same button active when the configuration holds the
    // piece.
    if (!record.takeOff)
        if (plat::GameObject* b = btnXieXia.Get()) b->SetActive(false);
}

void EquipConfigInfoOnePanel::Create(std::shared_ptr<EquipSaveVo> save, std::shared_ptr<EquipVo> vo) {
    nowSaveVo = std::move(save);
    nowHero.reset();
    equipVo = std::move(vo);
    itemShow = false;
    pieceGone = false;
    ShowView();
    // Set once here: the configuration changes only through the wardrobe editor.
    const bool holds = nowSaveVo && equipVo && EquipPanelUi::SavePiece(*nowSaveVo, equipVo->index);
    // At most one of the two buttons shows, and neither does without a configuration.
    if (auto* b = btnXieXia.Get()) b->SetActive(nowSaveVo && holds);
    if (auto* b = btnZb.Get()) b->SetActive(nowSaveVo && !holds);
}

// Looks for the current record of the piece, first in the newest copy of the configuration and
// then in the bag. The stored configuration serves when the model has no active one for that
// index; nowSaveVo itself is not replaced.
std::shared_ptr<EquipVo> EquipConfigInfoOnePanel::Refetch() const {
    if (!equipVo) return nullptr;
    std::shared_ptr<EquipSaveVo> save = nowSaveVo;
    if (save)
        if (EquipSaveModel* m = EquipPanelUi::SaveModel())
            if (auto now = m->GetActive(save->index)) save = now;
    if (save)
        if (auto p = EquipPanelUi::SavePiece(*save, equipVo->index)) return p;
    return EquipPanelUi::BagPiece(equipVo->index);
}

void EquipConfigInfoOnePanel::SetRequestHeroes() {
    side.strengHeroIndex = equipVo ? EquipPanelUi::WareHeroIndex(equipVo->index) : 0;
    const bool holds = nowSaveVo && equipVo && EquipPanelUi::SavePiece(*nowSaveVo, equipVo->index);
    // The configuration's own index is used only while it holds the piece: held in configuration 3
    // gives 3, otherwise 0.
    side.lockHeroIndex = holds ? nowSaveVo->index : 0;
    side.sounds = false;
    side.lockButtons = false;
}

void EquipConfigInfoOnePanel::DrawCell() {
    auto* c = dynamic_cast<EquipConfigInfoOneCell*>(cell.Get());
    if (!c) return;
    c->Create(nowSaveVo, equipVo, false, false);
    if (auto* box = c->container.Get()) {
        plat::Vec3 p = box->gameObject()->localPosition();
        p.y = 0;
        box->gameObject()->SetLocalPosition(p);
    }
}

void EquipConfigInfoOnePanel::Wear() {
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::EquipConfig, EventParam(equipVo));
    if (UIManager* ui = UIManager::instance) ui->Destroy(panelId);
}

// Both actions send the same event with the same piece, so the receiver has to tell from its own
// state which way the piece moves.
void EquipConfigInfoOnePanel::TakeOff() { Wear(); }

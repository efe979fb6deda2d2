/*
 * Feeds the shared detail cell from a saved configuration instead of a hero: Create clears
 * nowHero, stores the configuration and then draws, and the overrides answer from it.
 */
#include "equip/info/EquipConfigInfoOneCell.h"

#include "equip/info/EquipPanelUi.h"
#include "equip/save/EquipSaveVo.h"
#include "ui/text/EquipVo.h"

void EquipConfigInfoOneCell::Create(std::shared_ptr<EquipSaveVo> save, std::shared_ptr<EquipVo> vo, bool chat,
                                    bool item) {
    nowSave = std::move(save);
    nowHero.reset();
    equipVo = std::move(vo);
    chatShow = chat;
    itemShow = item;
    level = EquipPanelUi::RoleLevel();
    Show();
}

// Without a configuration no set member counts.
bool EquipConfigInfoOneCell::CountsMember(int32_t templateId) const {
    return nowSave && EquipPanelUi::SaveHoldsTemplate(*nowSave, templateId);
}

// The piece is looked up by its index, and a chat display does not show the mark.
bool EquipConfigInfoOneCell::ShowsWornMark() const {
    return nowSave && !chatShow && equipVo && EquipPanelUi::SavePiece(*nowSave, equipVo->index);
}

int EquipConfigInfoOneCell::SealLevel() const { return EquipPanelUi::RoleLevel(); }

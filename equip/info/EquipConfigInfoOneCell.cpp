#include "equip/info/EquipConfigInfoOneCell.h"

#include "equip/info/EquipPanelEnv.h"
#include "equip/save/EquipSaveVo.h"
#include "ui/text/EquipVo.h"

void EquipConfigInfoOneCell::Create(std::shared_ptr<EquipSaveVo> save, std::shared_ptr<EquipVo> vo, bool chat,
                                    bool item) {
    nowSave = std::move(save);
    nowHero.reset();
    equipVo = std::move(vo);
    chatShow = chat;
    itemShow = item;
    level = EquipPanelEnv::RoleLevel();
    Show();
}

bool EquipConfigInfoOneCell::CountsMember(int32_t templateId) const {
    return nowSave && EquipPanelEnv::SaveHoldsTemplate(*nowSave, templateId);
}

bool EquipConfigInfoOneCell::ShowsWornMark() const {
    return nowSave && !chatShow && equipVo && EquipPanelEnv::SavePiece(*nowSave, equipVo->index);
}

int EquipConfigInfoOneCell::SealLevel() const { return EquipPanelEnv::RoleLevel(); }

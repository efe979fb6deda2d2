#pragma once
#include <memory>

#include "equip/info/EquipInfoOneCell.h"

class EquipSaveVo;

// The detail cell inside a saved configuration: set members and the worn mark follow the
// configuration, attributes always come from the piece, and the frame and description rows keep
// the template's look.
class EquipConfigInfoOneCell : public EquipInfoOneCell {
public:
    PLAT_COMPONENT(EquipConfigInfoOneCell)

    void Create(std::shared_ptr<EquipSaveVo> save, std::shared_ptr<EquipVo> vo, bool chatShow, bool itemShow);

    std::shared_ptr<EquipSaveVo> nowSave;

protected:
    bool CountsMember(int32_t templateId) const override;
    bool ShowsWornMark() const override;
    bool Placeholders() const override { return false; }
    bool FrameRows() const override { return true; }
    bool FitsDescriptions() const override { return false; }
    int SealLevel() const override;
};

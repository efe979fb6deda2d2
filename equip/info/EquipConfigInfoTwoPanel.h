#pragma once
#include <memory>

#include "equip/info/EquipInfoTwoPanel.h"
#include "ui/panels/args/EquipConfigInfoTwoArgs.h"

class EquipSaveVo;

// The comparison inside a saved configuration: side 1 is the configuration's piece of the slot,
// side 2 the bag piece. Replace and take off only tell the wardrobe editor which piece to move.
class EquipConfigInfoTwoPanel : public EquipInfoTwoPanel {
public:
    PLAT_COMPONENT(EquipConfigInfoTwoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<EquipSaveVo> save, std::shared_ptr<EquipVo> ware, std::shared_ptr<EquipVo> package);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const EquipConfigInfoTwoArgs& record);

    std::shared_ptr<EquipSaveVo> nowSave;

protected:
    std::vector<int> ListenIds() const override { return {1007, 1097, 1025, 1087}; }
    bool BindsXiLian() const override { return false; }
    bool HasOwner() const override { return nowSave != nullptr; }
    std::shared_ptr<EquipVo> RefetchWare() override;
    void DrawCells() override;
    void SetRequestHeroes() override;
    void Replace() override;
    void TakeOff() override;
};

#pragma once
#include <memory>

#include "equip/info/EquipInfoOnePanel.h"
#include "ui/panels/args/EquipConfigInfoOneArgs.h"

class EquipSaveVo;

// The detail of a piece inside a saved configuration (the wardrobe): no lock buttons, the
// strengthen requests name the piece's wearer, and wear and take off only tell the wardrobe
// editor to move the piece into or out of the configuration.
class EquipConfigInfoOnePanel : public EquipInfoOnePanel {
public:
    PLAT_COMPONENT(EquipConfigInfoOnePanel)

    void Create(std::shared_ptr<EquipSaveVo> save, std::shared_ptr<EquipVo> vo);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const EquipConfigInfoOneArgs& record);

    std::shared_ptr<EquipSaveVo> nowSaveVo;

protected:
    std::vector<int> ListenIds() const override { return {1007, 1025, 1097, 1087}; }
    bool BindsXiLian() const override { return false; }
    std::shared_ptr<EquipVo> Refetch() const override;
    void DrawCell() override;
    void DrawWear() override {}
    void SetRequestHeroes() override;
    void Wear() override;
    void TakeOff() override;
};

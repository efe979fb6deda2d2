#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

class EquipSaveVo;
class HeroVo;
class EquipConfigBodyCell;
class EquipNameEditPanel;

// One configuration of the wardrobe list, seen from the list's hero: its name, the hero wearing
// it, its pieces in the eight body slots, and wear, reorder, edit, rename and clear.
class EquipConfigBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(EquipConfigBar)

    struct Data {
        std::shared_ptr<EquipSaveVo> save;
        std::shared_ptr<HeroVo> hero;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* goObj) override;
    void OnDelete(const EventParam& = {});
    void OnEditCall(const EventParam& = {});
    void ChangeName(const EventParam& = {});
    void CloseList(int index);

    plat::Ref<plat::GameObject> btnEquip, btnUp, btnDown, btnConfig, btnDelete, groupName, btnSave;
    plat::Ref<plat::UILabel> txtName, txtNowWare;
    plat::Ref<plat::GameObject> imgChuanDaiZhong;
    plat::Ref<EquipNameEditPanel> editPanel;
    std::shared_ptr<EquipSaveVo> saveVo;
    std::shared_ptr<HeroVo> nowHero;
    std::vector<plat::Ref<EquipConfigBodyCell>> equips;

protected:
    void Start() override;
};

#pragma once
#include <array>
#include <memory>

#include "core/CallBack.h"
#include "ui/lists/EndlessScrollerBar.h"

class EquipCell;
class EquipSaveVo;
class EquipVo;

// One row of five bag pieces of the wardrobe editor. A tap opens the wardrobe detail, or the
// compare when the working copy already holds a piece of that slot kind.
class EquipConfigEquipBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(EquipConfigEquipBar)

    struct Data {
        std::array<std::shared_ptr<EquipVo>, 5> equips;
        std::shared_ptr<EquipSaveVo> save; // the configuration as the server last sent it
        std::shared_ptr<EquipSaveVo> temp; // the editor's working copy
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void ClickBtn(plat::GameObject* go);
    void ShowEft(const EventParam& = {});

    plat::Ref<EquipCell> equip1, equip2, equip3, equip4, equip5;
    std::shared_ptr<EquipSaveVo> nowSave;
    std::shared_ptr<EquipSaveVo> nowTemp;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool listening_ = false;
};

#pragma once
#include <any>
#include <memory>
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

class EquipVo;
class HeroEquipCell;
class HeroPanelEquipComponent;

// A row of five bag pieces of the equipment tab; a click opens the piece's detail or compare
// panel for the tab's hero.
class HeroEquipBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroEquipBar)

    struct Data {
        std::vector<std::shared_ptr<EquipVo>> pieces; // five, none for an empty cell
        plat::Ref<HeroPanelEquipComponent> tab;
        bool setCenter = false;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void ClickCell(int i);

    plat::Ref<HeroEquipCell> equip1, equip2, equip3, equip4, equip5;
    plat::Ref<plat::GameObject> container;
    plat::Ref<HeroPanelEquipComponent> nowHeroPanel;
    Data objList;
    bool setCenter = false;

protected:
    void Start() override;

private:
    HeroEquipCell* Cell(int i);
};

#pragma once
#include <any>
#include <memory>
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

class EquipVo;
class HeroEquipCell;
class HeroVo;

// A row of four bag pieces of the slot choice pop-up; a click opens the piece's detail or
// compare panel for the row's hero.
class HeroEquipSelectBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroEquipSelectBar)

    // The row data: four pieces (or none) and the hero.
    struct Data {
        std::vector<std::shared_ptr<EquipVo>> pieces;
        std::shared_ptr<HeroVo> hero;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void ClickCell(int i);

    plat::Ref<HeroEquipCell> equip1, equip2, equip3, equip4;
    std::shared_ptr<HeroVo> nowHero;
    Data objList;

protected:
    void Start() override;

private:
    HeroEquipCell* Cell(int i);
};

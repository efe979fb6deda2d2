#pragma once
#include <memory>

#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class EquipVo;
class HeroVo;

// One piece cell of the hero's equipment screens: a bag cell of the lists and a body slot of
// the tab (`pos` 1 to 8). The equipment feature's own cells (EquipCell, EquipBodyCell) take
// this component's place in the templates once they exist; the screens only call Create,
// Lock and read `piece`.
class HeroEquipCell : public plat::Component {
public:
    PLAT_COMPONENT(HeroEquipCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<EquipVo> piece, std::shared_ptr<HeroVo> hero = nullptr, bool ifShowFly = false);
    void Lock(bool on);
    // A body slot's tap: the piece's detail, the lock tip, or the slot choice pop-up.
    void ClickSlot();

    int pos = 0;
    bool locked = false;
    std::shared_ptr<EquipVo> piece;
    std::shared_ptr<HeroVo> hero;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtName, txtLevel;
    plat::Ref<plat::GameObject> newMark, suo;
};

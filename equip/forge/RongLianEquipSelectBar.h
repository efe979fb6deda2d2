#pragma once
#include <array>
#include <memory>

#include "equip/forge/RongLianEquipSelectCell.h"
#include "ui/lists/EndlessScrollerBar.h"

class EndlessScrollView;
class EquipVo;

// One row of the smelting grid: five pieces (none for an empty place) and the grid itself.
struct RongLianRow {
    std::array<std::shared_ptr<EquipVo>, 5> pieces;
    plat::Ref<EndlessScrollView> grid;
};

class RongLianEquipSelectBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(RongLianEquipSelectBar)

    static constexpr const char* kTemplate = "UI/EquipPanel/RongLianEquipSelectBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<RongLianEquipSelectCell> equip1, equip2, equip3, equip4, equip5;
};

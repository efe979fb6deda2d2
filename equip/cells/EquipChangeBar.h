#pragma once
#include <optional>
#include <vector>

#include "equip/cells/EquipChangeCell.h"
#include "ui/lists/EndlessScrollerBar.h"

// One row of five pieces of the choice grid. Its data is a list of five optional entries; an
// absent entry shows an empty cell.
class EquipChangeBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(EquipChangeBar)
    using Row = std::vector<std::optional<EquipChangeCell::Entry>>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<EquipChangeCell> equip1, equip2, equip3, equip4, equip5;
};

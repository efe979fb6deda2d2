#pragma once
#include "hub/bag/PackageCell.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of the bag grid: six cells, given the six places of a PackageRow.
class PackageBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(PackageBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<PackageCell> cell1, cell2, cell3, cell4, cell5, cell6;
};

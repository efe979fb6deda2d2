/*
 * Passes the six places of a grid row on to the six cells, and draws empty cells when the data is
 * not a PackageRow.
 */
#include "hub/bag/PackageBar.h"

void PackageBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("cell5", cell5);
    v.Field("cell6", cell6);
}

void PackageBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* row = std::any_cast<PackageRow>(&data);
    const PackageSlot empty;
    PackageCell* cells[] = {cell1.Get(), cell2.Get(), cell3.Get(), cell4.Get(), cell5.Get(), cell6.Get()};
    for (size_t k = 0; k < 6; ++k) {
        const PackageSlot& slot = row ? (*row)[k] : empty;
        if (cells[k]) cells[k]->Create(slot.equip, slot.package);
    }
}

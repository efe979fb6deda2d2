/*
 * Turns one row of the smelting grid into five cells: Create reads the RongLianRow out of the list
 * data and hands each cell its piece and the grid.
 */
#include "equip/forge/RongLianEquipSelectBar.h"

#include "ui/lists/EndlessScrollView.h"

void RongLianEquipSelectBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("equip1", equip1);
    v.Field("equip2", equip2);
    v.Field("equip3", equip3);
    v.Field("equip4", equip4);
    v.Field("equip5", equip5);
}

void RongLianEquipSelectBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* row = std::any_cast<RongLianRow>(&data);
    RongLianEquipSelectCell* cells[] = {equip1.Get(), equip2.Get(), equip3.Get(), equip4.Get(), equip5.Get()};
    // Data of another type gives a null row, so all five cells are drawn empty.
    for (size_t k = 0; k < 5; ++k)
        if (cells[k]) cells[k]->Create(row ? row->pieces[k] : nullptr, row ? row->grid.Get() : nullptr);
}

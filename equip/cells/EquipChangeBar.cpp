/*
 * Spreads one row of grid data over five cells. Create passes each cell its piece, callback and
 * list, and empties a cell whose entry is absent, so nothing from an earlier row stays visible.
 */
#include "equip/cells/EquipChangeBar.h"

#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include "ui/text/EquipVo.h"

void EquipChangeBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("equip1", equip1);
    v.Field("equip2", equip2);
    v.Field("equip3", equip3);
    v.Field("equip4", equip4);
    v.Field("equip5", equip5);
}

void EquipChangeBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null on a wrong type instead of throwing; all five cells
    // are then emptied.
    const Row* row = std::any_cast<Row>(&data);
    if (!row) plat::Log::Error("EquipChangeBar: row data is not a list of entries");
    EquipChangeCell* cells[] = {equip1.Get(), equip2.Get(), equip3.Get(), equip4.Get(), equip5.Get()};
    for (size_t k = 0; k < 5; ++k) {
        if (!cells[k]) continue;
        const EquipChangeCell::Entry* e = row && k < row->size() && (*row)[k] ? &*(*row)[k] : nullptr;
        if (e) cells[k]->Create(e->vo, e->func, e->scroller.Get());
        else cells[k]->Create(nullptr, {}, nullptr);
    }
}

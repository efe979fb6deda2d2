/*
 * Binds five cell slots and hands each its copy from the row, along with the shared callback.
 */
#include "herocraft/waxmuseum/LaXiangPerfectBar.h"

void LaXiangPerfectBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("items0", items0);
    v.Field("items1", items1);
    v.Field("items2", items2);
    v.Field("items3", items3);
    v.Field("items4", items4);
}

void LaXiangPerfectBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast yields null for another type instead of throwing; the cells are
    // then created blank.
    const Row* row = std::any_cast<Row>(&data);
    const std::array<LaXiangPerfectCell*, 5> cells = {items0.Get(), items1.Get(), items2.Get(), items3.Get(), items4.Get()};
    for (size_t k = 0; k < cells.size(); ++k)
        if (cells[k]) cells[k]->Create(row ? row->copies[k] : std::nullopt, row ? row->callback : nullptr);
}

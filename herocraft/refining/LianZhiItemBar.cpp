/*
 * Binds a list row's five cells and spreads one Row of materials over them from left to right.
 */
#include "herocraft/refining/LianZhiItemBar.h"

#include "herocraft/refining/PackageItem.h"

void LianZhiItemBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
    v.Field("cell5", cell5);
}

void LianZhiItemBar::Create(const std::any& data) {
    // The pointer form of any_cast gives null for another type; then, as past a short row's end,
    // cells get null.
    const Row* row = std::any_cast<Row>(&data);
    size_t j = 0;
    for (const auto* cell : {&cell1, &cell2, &cell3, &cell4, &cell5}) {
        if (PackageItem* c = cell->Get()) c->Create(row && j < row->size() ? (*row)[j] : nullptr);
        ++j;
    }
}

/*
 * Spreads a row of three entries over its cells and finds the cell that shows a given hero.
 */
#include "herocraft/paradise/LeYuanBar.h"

#include "hero/model/HeroVo.h"
#include "herocraft/paradise/LeYuanCell.h"

void LeYuanBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
}

void LeYuanBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const Row* row = std::any_cast<Row>(&data);
    // Data of another type leaves the cells as they were.
    if (!row) return;
    size_t i = 0;
    for (const auto* c : {&cell0, &cell1, &cell2}) {
        if (LeYuanCell* cell = c->Get()) cell->Create((*row)[i].hero, (*row)[i].type);
        // Advances even when a cell is missing, so cell2 still gets entry 2.
        ++i;
    }
}

LeYuanCell* LeYuanBar::CellOf(int32_t heroIndex) const {
    for (const auto* c : {&cell0, &cell1, &cell2})
        if (LeYuanCell* cell = c->Get(); cell && cell->heroVo && cell->heroVo->index == heroIndex) return cell;
    return nullptr;
}

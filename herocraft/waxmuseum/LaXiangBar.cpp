/*
 * Hands a row's entries to its cells in order and null to the cells beyond its end; data of
 * another type counts as an empty row.
 */
#include "herocraft/waxmuseum/LaXiangBar.h"

void LaXiangBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

void LaXiangBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const Row* row = std::any_cast<Row>(&data);
    arr = row ? *row : Row{};
    Show();
}

void LaXiangBar::Show() {
    for (size_t k = 0; k < cells.size(); ++k)
        if (LaXiangCell* c = cells[k].Get()) c->Create(k < arr.size() ? arr[k] : nullptr);
}

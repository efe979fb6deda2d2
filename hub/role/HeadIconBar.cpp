#include "hub/role/HeadIconBar.h"

void HeadIconBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

void HeadIconBar::Create(const std::any& obj) {
    EndlessScrollerBar::Create(obj);
    const auto* row = std::any_cast<Row>(&obj);
    vos = row ? *row : Row{};
    for (const auto& c : cells)
        if (HeadIconCell* cell = c.Get()) cell->Create(nullptr);
    // A row never holds more heads than the template has cells; extra ones are not drawn.
    for (size_t i = 0; i < vos.size() && i < cells.size(); ++i)
        if (HeadIconCell* cell = cells[i].Get()) cell->Create(vos[i]);
}

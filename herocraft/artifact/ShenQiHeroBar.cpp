/*
 * Hands each of the five cells its artifact and the row's shared callback, or null where the group
 * has no entry.
 */
#include "herocraft/artifact/ShenQiHeroBar.h"

void ShenQiHeroBar::Create(const std::any& data) {
    const auto* row = std::any_cast<Row>(&data);
    const auto cells = Cells();
    for (size_t k = 0; k < cells.size(); ++k)
        if (cells[k]) cells[k]->Create(row && k < row->group.size() ? row->group[k] : nullptr, row ? row->callBack : CallBackFunctionWithObject{});
}

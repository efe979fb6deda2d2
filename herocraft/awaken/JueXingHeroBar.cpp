/*
 * Hands each of the five cells its table row, or null past the end.
 */
#include "herocraft/awaken/JueXingHeroBar.h"

void JueXingHeroBar::Create(const std::any& data) {
    const auto* row = std::any_cast<Row>(&data);
    const auto cells = Cells();
    for (size_t k = 0; k < cells.size(); ++k)
        if (cells[k]) cells[k]->Create(row && k < row->size() ? (*row)[k] : nullptr);
}

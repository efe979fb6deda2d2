/*
 * Spreads one list row over four cards; a row of three heroes fills the first three and gives the
 * last null, which hides its view, and data of another type empties all four.
 */
#include "battle/lineup/BuZhenHeroBar.h"

#include <vector>

#include "battle/lineup/BuZhenHeroCell.h"
#include "hero/model/HeroVo.h"

void BuZhenHeroBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
}

void BuZhenHeroBar::Create(const std::any& data) {
    const auto* row = std::any_cast<std::vector<std::shared_ptr<HeroVo>>>(&data);
    BuZhenHeroCell* cells[] = {cell1.Get(), cell2.Get(), cell3.Get(), cell4.Get()};
    for (size_t i = 0; i < 4; ++i)
        if (cells[i]) cells[i]->Create(row && i < row->size() ? (*row)[i] : nullptr);
}

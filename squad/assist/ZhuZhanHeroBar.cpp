/*
 * Spreads one row of picker entries over its cells.
 */
#include "squad/assist/ZhuZhanHeroBar.h"

#include "squad/assist/ZhuZhanHeroCell.h"

void ZhuZhanHeroBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

void ZhuZhanHeroBar::Create(const std::any& data) {
    // A payload of another type gives null here. Cells beyond the data get nullopt, so a reused
    // bar keeps no hero of its earlier row.
    const auto* given = std::any_cast<std::vector<std::optional<ZhuZhanHeroChoosePanel::Entry>>>(&data);
    for (size_t i = 0; i < cells.size(); ++i)
        if (ZhuZhanHeroCell* c = cells[i].Get()) c->Create(given && i < given->size() ? (*given)[i] : std::nullopt);
}

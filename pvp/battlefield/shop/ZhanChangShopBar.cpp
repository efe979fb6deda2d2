/*
 * Spreads one list row over its shop cells, hiding them all before showing those that have an
 * offer.
 */
#include "pvp/battlefield/shop/ZhanChangShopBar.h"

#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/shop/ZhanChangShopCell.h"

void ZhanChangShopBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

void ZhanChangShopBar::Create(const std::any& obj) {
    EndlessScrollerBar::Create(obj);
    const Row* row = std::any_cast<Row>(&obj);
    // A payload of another type becomes an empty row, so every cell stays hidden. A null entry
    // keeps its index, leaving a gap instead of shifting later offers.
    data = row ? *row : Row{};
    for (const auto& c : cells) ScreenKit::Show(c, false);
    for (size_t i = 0; i < data.size() && i < cells.size(); ++i) {
        ZhanChangShopCell* cell = cells[i].Get();
        if (!cell || !data[i]) continue;
        ScreenKit::Show(cells[i], true);
        cell->CreateData(data[i]);
    }
}

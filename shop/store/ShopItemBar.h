#pragma once
#include <vector>

#include "startup/config/StaticShopPool.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class ShopItemCell;

// A row of the shop screen's list: a title and up to four cells.
class ShopItemBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ShopItemBar)

    void Fields(plat::FieldVisitor& v) override;
    // `data` is the row's std::vector<StaticShopVo>.
    void Create(const std::any& data) override;
    void Show();
    // Shows one cell per entry, in order, filled from it; the row's other cells are hidden.
    static void ShowCells(const std::vector<plat::Ref<ShopItemCell>>& cells, const std::vector<StaticShopVo>& data);

    plat::Ref<plat::UILabel> txtTitle;
    std::vector<plat::Ref<ShopItemCell>> cells;
    std::vector<StaticShopVo> data;
};

#pragma once
#include <vector>

#include "startup/config/StaticShopPool.h"
#include "ui/lists/SelfScrollBar.h"

namespace plat {
class UILabel;
}
class ShopItemCell;

// One row of the camp-war shop: up to four of the general shop's item cells under a title.
class ZhenYingZhanShopItemBar : public SelfScrollBar {
public:
    PLAT_COMPONENT(ZhenYingZhanShopItemBar)

    void Fields(plat::FieldVisitor& v) override;
    // `obj` is the row's std::vector<StaticShopVo>.
    void Create(const EventParam& obj) override;

    std::vector<plat::Ref<ShopItemCell>> cells;
    std::vector<StaticShopVo> data;
    plat::Ref<plat::UILabel> txtTitle;
};

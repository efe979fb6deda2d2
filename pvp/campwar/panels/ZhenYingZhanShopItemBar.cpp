#include "pvp/campwar/panels/ZhenYingZhanShopItemBar.h"

#include "platform/runtime/Log.h"
#include "shop/store/ShopItemBar.h"
#include "shop/store/ShopItemCell.h"
#include "ui/widgets/ScreenKit.h"

void ZhenYingZhanShopItemBar::Fields(plat::FieldVisitor& v) {
    SelfScrollBar::Fields(v);
    v.Field("cells", cells);
    v.Field("txtTitle", txtTitle);
}

void ZhenYingZhanShopItemBar::Create(const EventParam& obj) {
    const auto* rows = std::any_cast<std::vector<StaticShopVo>>(&obj);
    if (!rows) plat::Log::Error("ZhenYingZhanShopItemBar: a row without shop entries");
    data = rows ? *rows : std::vector<StaticShopVo>{};
    // The list hands this row object on to other rows: every cell is set anew.
    ShopItemBar::ShowCells(cells, data);
    ScreenKit::Text(txtTitle, "杂货");
}

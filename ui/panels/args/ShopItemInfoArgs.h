#pragma once
#include "ui/panels/PANEL_ID.h"

struct StaticShopVo;

// What the shop's buy dialog (1138) is opened with: the offer's row.
struct ShopItemInfoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::ShopItemInfo;
    const StaticShopVo* row = nullptr;
};

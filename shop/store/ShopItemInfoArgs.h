#pragma once

struct StaticShopVo;

// What the shop's buy dialog (1138) is opened with: the offer's row.
struct ShopItemInfoArgs {
    const StaticShopVo* row = nullptr;
};

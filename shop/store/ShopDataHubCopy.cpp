/*
 * Builds a new copy of the stock and purchases, then puts it in place of the hub's old one in a
 * single step.
 */
#include "shop/store/ShopDataHubCopy.h"

#include <memory>

#include "hub/HubReads.h"
#include "shop/store/ShopDataVo.h"

void CopyToHub(const ShopDataVo& shop) {
    auto data = std::make_shared<HubReads::ShopData>();
    data->zyShop = shop.zyShop;
    data->zyYouXianShop = shop.zyYouXianShop;
    // The second test keeps an item found in both lists from being added twice.
    for (const auto* list : {&shop.zyShop, &shop.zyYouXianShop})
        for (int32_t id : *list)
            if (int n = shop.HadBuyNum(id); n > 0 && data->HadBuyNum(id) == 0) data->bought.emplace_back(id, n);
    HubReads::Get().shopData = std::move(data);
}

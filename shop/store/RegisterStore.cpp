/*
 * Registers the shop's screens, and its model with the message routes that feed it. Each shop
 * message runs through a fixed order: the model updates, the red dots' copy is rebuilt from it,
 * and then the spend report is told. The later steps depend on the first, as the copy would
 * otherwise hold the previous stock.
 */
#include "shop/store/RegisterStore.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/BusListeners.h"
#include "core/DataPool.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/store/ShopDataVo.h"
#include "shop/store/ShopItemBar.h"
#include "shop/store/ShopItemCell.h"
#include "shop/store/ShopItemInfo.h"
#include "shop/store/ShopLevelUpPanel.h"
#include "shop/store/ShopPanel.h"
#include "shop/store/ShopSpendReport.h"
#include "shop/store/ShopTuJianBar.h"
#include "shop/store/ShopTuJianCell.h"
#include "shop/store/ShopTuJianPanel.h"

namespace {

// The camp-war red dot reads the camp-war stock and this refresh's purchases.
void CopyToRedDots(const ShopDataVo& shop) {
    // The copy is filled completely before it replaces the old one, so a reader never finds it
    // half built.
    auto data = std::make_shared<RedPointReads::ShopData>();
    data->zyShop = shop.zyShop;
    data->zyYouXianShop = shop.zyYouXianShop;
    // An item in both lists is recorded once: item 7, bought twice, gives a single pair (7, 2).
    // Items not bought are left out.
    for (const auto* list : {&shop.zyShop, &shop.zyYouXianShop})
        for (int32_t id : *list)
            if (int n = shop.HadBuyNum(id); n > 0 && data->HadBuyNum(id) == 0) data->bought.emplace_back(id, n);
    RedPointReads::Get().shopData = std::move(data);
}

} // namespace

void RegisterStoreModels(DataPool& pool) {
    pool.factories.shopDataVo = [] { return MakeOwnedService<ShopDataVo>(); };
    ShopSpendReport::Clear();
    pool.SetRoute(ShopDataVo::kPd, [](DataPool& p, const nlohmann::json& m) {
        // Without a model the whole message is skipped, and the red dots keep their last copy.
        if (!p.shopDataVo) return;
        p.shopDataVo->Update(m);
        CopyToRedDots(*p.shopDataVo);
        ShopSpendReport::OnShopData();
    });
    pool.AddRoute(1004, [](DataPool& p, const nlohmann::json&) {
        // The result is read from tipData and not from the message, so tipData must already be
        // filled when this route runs.
        ShopSpendReport::OnResult(p.tipData.requestId, p.tipData.successType);
    });
}

void RegisterStore() {
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<ShopItemCell>();
    r.Register<ShopItemInfo>();
    r.Register<ShopItemBar>();
    r.Register<ShopPanel>();
    r.Register<ShopLevelUpPanel>();
    r.Register<ShopTuJianPanel>();
    r.Register<ShopTuJianBar>();
    r.Register<ShopTuJianCell>();
}

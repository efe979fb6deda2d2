/*
 * Hooks the store into the program in two phases: one registers its component types, the other
 * installs model factories and message routes in the data pool. Any other phase does nothing.
 * Incoming shop data then flows from the route into ShopDataVo, on to the hub copy and last to
 * ShopSpendReport.
 */
#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "core/Opcodes.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/store/BuyGoldPanel.h"
#include "shop/store/BuyTimePanel.h"
#include "shop/store/BuyVo.h"
#include "shop/store/GetGold.h"
#include "shop/store/ShopDataHubCopy.h"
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

// The shop screen, its purchase dialog, the gold and attempt purchases.
void RegisterStoreFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<BuyGoldPanel>();
        registry.Register<BuyTimePanel>();
        registry.Register<GetGold>();
        registry.Register<ShopItemCell>();
        registry.Register<ShopItemInfo>();
        registry.Register<ShopItemBar>();
        registry.Register<ShopPanel>();
        registry.Register<ShopLevelUpPanel>();
        registry.Register<ShopTuJianPanel>();
        registry.Register<ShopTuJianBar>();
        registry.Register<ShopTuJianCell>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        pool.factories.buyVo = [] { return MakeOwnedService<BuyVo>(); };
        pool.SetRoute(BuyVo::kPd, ModelRoute(&DataPool::buyVo));
        pool.factories.shopDataVo = [] { return MakeOwnedService<ShopDataVo>(); };
        // Clears what the report holds, so the routes set up below start from a blank state.
        ShopSpendReport::Clear();
        pool.SetRoute(ShopDataVo::kPd, [](DataPool& p, const nlohmann::json& m) {
            // A message that arrives while no shop model exists is dropped whole, and the report
            // is not told.
            if (!p.shopDataVo) return;
            // The order matters: the hub copy is taken from the model, so the model must be
            // updated first, and the report runs after both are current.
            p.shopDataVo->Update(m);
            CopyToHub(*p.shopDataVo);
            ShopSpendReport::OnShopData();
        });
        pool.AddRoute(Opcodes::RESPONSE_SUCCESS_PACKAGE, [](DataPool& p, const nlohmann::json&) {
            // The ids come from the pool's tipData, not from the message argument, so tipData must
            // already describe this reply.
            ShopSpendReport::OnResult(p.tipData.requestId, p.tipData.successType);
        });
        break;
    }
    }
}

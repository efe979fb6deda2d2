#include "shop/ShopFeature.h"

#include "core/FeatureRegistry.h"
#include "shop/RegisterShop.h"

void RegisterShopFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterShop();
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

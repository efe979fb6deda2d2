#include "home/HomeFeature.h"

#include "core/FeatureRegistry.h"
#include "home/RegisterHome.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHomeFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterHome(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

#include "account/AccountFeature.h"

#include "account/RegisterAccount.h"
#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterAccountFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterAccountFeature(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

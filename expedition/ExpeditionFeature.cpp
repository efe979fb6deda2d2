#include "expedition/ExpeditionFeature.h"

#include "core/FeatureRegistry.h"
#include "expedition/RegisterExpedition.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterExpeditionFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterExpedition(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

#include "hub/HubFeature.h"

#include "core/FeatureRegistry.h"
#include "hub/RegisterHub.h"
#include "hub/reddot/RegisterRedPoints.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHubFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterHubFeature(plat::ComponentRegistry::Global());
        RegisterRedPoints();
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

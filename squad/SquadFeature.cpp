#include "squad/SquadFeature.h"

#include "core/FeatureRegistry.h"
#include "squad/RegisterSquad.h"

void RegisterSquadFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterSquad();
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

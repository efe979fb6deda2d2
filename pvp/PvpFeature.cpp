#include "pvp/PvpFeature.h"

#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/RegisterPvp.h"
#include "pvp/battlefield/RegisterBattlefield.h"

void RegisterPvpFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterBattlefield(plat::ComponentRegistry::Global());
        RegisterPvp();
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

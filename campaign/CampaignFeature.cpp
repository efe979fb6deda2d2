#include "campaign/CampaignFeature.h"

#include "campaign/RegisterCampaign.h"
#include "campaign/dungeon/RegisterDungeons.h"
#include "campaign/guide/RegisterGuide.h"
#include "campaign/level/RegisterGameLevel.h"
#include "campaign/level/RegisterLevelUp.h"
#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterCampaignFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterCampaignFeature(plat::ComponentRegistry::Global());
        RegisterDungeons();
        RegisterGameLevel(plat::ComponentRegistry::Global());
        RegisterLevelUp();
        RegisterGuide();
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

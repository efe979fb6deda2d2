#include "herocraft/HeroCraftFeature.h"

#include "core/FeatureRegistry.h"
#include "herocraft/RegisterHeroCraft.h"
#include "herocraft/artifact/RegisterArtifact.h"
#include "herocraft/awaken/RegisterAwaken.h"
#include "herocraft/bond/RegisterHeroBonds.h"
#include "herocraft/collection/RegisterCollection.h"
#include "herocraft/paradise/RegisterParadise.h"
#include "herocraft/rebirth/RegisterRebirth.h"
#include "herocraft/recruit/RegisterRecruit.h"
#include "herocraft/refining/RegisterRefining.h"
#include "herocraft/statue/RegisterStatue.h"
#include "herocraft/talent/RegisterTalent.h"
#include "herocraft/waxmuseum/RegisterWaxMuseum.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHeroCraftFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterHeroCraftFeature(plat::ComponentRegistry::Global());
        RegisterHeroBonds(plat::ComponentRegistry::Global());
        RegisterRebirth(plat::ComponentRegistry::Global());
        RegisterTalent(plat::ComponentRegistry::Global());
        RegisterCollection(plat::ComponentRegistry::Global());
        RegisterRecruit(plat::ComponentRegistry::Global());
        RegisterWaxMuseum(plat::ComponentRegistry::Global());
        RegisterArtifact(plat::ComponentRegistry::Global());
        RegisterAwaken(plat::ComponentRegistry::Global());
        RegisterParadise(plat::ComponentRegistry::Global());
        RegisterStatue(plat::ComponentRegistry::Global());
        RegisterRefining(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

#include "equip/EquipFeature.h"

#include "core/FeatureRegistry.h"
#include "equip/RegisterEquip.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterEquipFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterEquipFeature();
        break;
    case FeaturePhase::Panels:
        RegisterEquipComponents(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

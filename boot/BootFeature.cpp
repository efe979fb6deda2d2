#include "boot/BootFeature.h"

#include "boot/RegisterBoot.h"
#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterBootFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterBootFeature(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

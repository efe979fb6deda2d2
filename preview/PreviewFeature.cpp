#include "preview/PreviewFeature.h"

#include "core/FeatureRegistry.h"
#include "platform/templates/ComponentRegistry.h"
#include "preview/PreviewComponents.h"

void RegisterPreviewFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        break;
    case FeaturePhase::Panels:
        RegisterPreviewComponents(plat::ComponentRegistry::Global());
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

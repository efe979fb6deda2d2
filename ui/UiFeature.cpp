#include "ui/UiFeature.h"

#include "core/FeatureRegistry.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UiRegistration.h"

void RegisterUiFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterUiFeature();
        break;
    case FeaturePhase::Panels:
        RegisterUiComponents();
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

#include "social/SocialFeature.h"

#include "core/FeatureRegistry.h"
#include "social/RegisterSocial.h"

void RegisterSocialFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::ModelsAndRoutes:
        RegisterSocial();
        break;
    case FeaturePhase::Panels:
        break;
    case FeaturePhase::CrossFeature:
        break;
    }
}

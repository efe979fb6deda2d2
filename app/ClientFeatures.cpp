#include "app/ClientFeatures.h"

#include "core/FeatureRegistry.h"
#include "core/CoreComponents.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/StartupServices.h"

// Every layer's entry, declared and listed from the one list of layers (CMakeLists.txt).
#define CLIENT_FEATURE(folder, Name) void Register##Name##Feature(FeaturePhase phase);
#include "ClientFeatureList.inc"
#undef CLIENT_FEATURE

const std::vector<FeatureEntry>& ClientFeatureList() {
    // In the layers' order: within a phase a feature's routes for a message run after those of
    // the features before it.
    static const std::vector<FeatureEntry> features = {
#define CLIENT_FEATURE(folder, Name) {#folder, &Register##Name##Feature},
#include "ClientFeatureList.inc"
#undef CLIENT_FEATURE
    };
    return features;
}

void RegisterClientFeatures() {
    plat::RegisterPlatformComponents();
    RegisterCoreComponents(plat::ComponentRegistry::Global());
    RegisterStartupComponents(plat::ComponentRegistry::Global());
    RegisterStartupServices();
    RunFeatureRegistrations(ClientFeatureList());
}

/*
 * Makes the loading screen's components known to the registry and queues a hook that lets a
 * `DataPool` ask for a scene change through `LoadManager`.
 */
#include "boot/RegisterBoot.h"

#include "boot/loading/FPSShow.h"
#include "boot/loading/LoadingPanel.h"
#include "core/DataPool.h"
#include "core/LoadManager.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterLoadingParts(plat::ComponentRegistry& registry) {
    registry.Register<LoadingPanel>();
    registry.Register<FPSShow>();
    DataPool::featureRegistrations.push_back(
        [](DataPool& pool) { pool.hooks.loadSceen = [](const std::string& scene) { LoadManager::LoadSceen(scene); }; });
}

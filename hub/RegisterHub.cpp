#include "hub/RegisterHub.h"

#include "hub/MainPanel.h"
#include "hub/MainSceneManager.h"
#include "hub/bag/RegisterBagParts.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterHubFeature(plat::ComponentRegistry& registry) {
    registry.Register<MainSceneManager>();
    registry.Register<MainPanel>();
    RegisterBagParts(registry);
}

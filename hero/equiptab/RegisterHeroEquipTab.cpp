#include "hero/equiptab/RegisterHeroEquipTab.h"

#include "platform/templates/ComponentRegistry.h"

void RegisterHeroEquipTab(plat::ComponentRegistry& registry) { (void)registry; }

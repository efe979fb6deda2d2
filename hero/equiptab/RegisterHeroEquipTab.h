#pragma once

namespace plat {
class ComponentRegistry;
}

// The hero screen's equipment tab, its bag rows and the slot choice and overview panels.
void RegisterHeroEquipTab(plat::ComponentRegistry& registry);

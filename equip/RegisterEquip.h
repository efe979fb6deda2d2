#pragma once

namespace plat {
class ComponentRegistry;
}

// The equipment feature's wiring: its models' factories and routes on the player-data root
// (pd 1007, 1097, 1072, 1087). The host calls it once from its feature list.
void RegisterEquipFeature();
// The set pop-up's and set rows' components.
void RegisterEquipComponents(plat::ComponentRegistry& registry);

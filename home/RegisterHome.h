#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The home: both home models and the street model with their routes (pd 1116 by "roleId",
// pd 1115), the home screens, the street and friends' homes, and what the hub, the bag and the
// hero picker read of the home.
void RegisterHome(plat::ComponentRegistry& registry);
// The model part alone, for a player-data root made in tests.
void RegisterHomeModels(DataPool& pool);

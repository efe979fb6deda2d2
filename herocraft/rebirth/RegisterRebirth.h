#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The main role's reincarnation: the model and its route (pd 1105, ahead of whatever else
// follows the message), its screens, and the rebirth count every lower layer reads.
void RegisterRebirth(plat::ComponentRegistry& registry);
// The model part alone, for a player-data root made in tests.
void RegisterRebirthModels(DataPool& pool);

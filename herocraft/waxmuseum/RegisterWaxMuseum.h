#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The wax museum: its model (the one reader of pd 1092, and of the super museum's part of
// pd 1093), the red dots' copy of the figures, the spend reports, and its screens.
void RegisterWaxMuseum(plat::ComponentRegistry& registry);
// The model part alone, for a player-data root made in tests.
void RegisterWaxMuseumModels(DataPool& pool);

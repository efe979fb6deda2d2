#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The expedition: the maze model with its routes (pd 1106, 1107), its screens, cells and
// dialogs; the exploration squads (pd 1091) and the endless tower (pd 1080); the hub's red-dot
// copies of all three.
void RegisterExpedition(plat::ComponentRegistry& registry);
// The model part alone, for a player-data root made in tests.
void RegisterExpeditionModels(DataPool& pool);

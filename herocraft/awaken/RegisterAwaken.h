#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// Awakening: the model and its route (pd 1108), the list, awakening and result screens, and
// what the hero screens, red dots and line-up editor read of it.
void RegisterAwaken(plat::ComponentRegistry& registry);
// The model part alone, for a player-data root made in tests.
void RegisterAwakenModels(DataPool& pool);

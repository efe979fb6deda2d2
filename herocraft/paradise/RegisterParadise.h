#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The paradise: its model and route, the red dot's and the hero picker's reads, its screens.
void RegisterParadiseModels(DataPool& pool);
void RegisterParadise(plat::ComponentRegistry& registry);

#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// The faith statues: their model, route and the red dot's copy, and the two screens.
void RegisterStatueModels(DataPool& pool);
void RegisterStatue(plat::ComponentRegistry& registry);

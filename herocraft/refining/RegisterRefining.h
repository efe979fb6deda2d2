#pragma once

class DataPool;
namespace plat {
class ComponentRegistry;
}

// Timed refining: the slots' model and route, the main screen's timer and the red dot's copy,
// and the refining screens.
void RegisterRefiningModels(DataPool& pool);
void RegisterRefining(plat::ComponentRegistry& registry);

#pragma once

namespace plat {
class ComponentRegistry;
}

// The hero growth screens and the shared hero picker: their components. The host calls it
// after the hub's.
void RegisterHeroCraftFeature(plat::ComponentRegistry& registry);

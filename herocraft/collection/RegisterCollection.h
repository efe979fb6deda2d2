#pragma once
namespace plat {
class ComponentRegistry;
}

// The skins, the collection with its halls and the enemy catalogue: the owned-skin model and
// its route, and the screens' components.
void RegisterCollection(plat::ComponentRegistry& registry);

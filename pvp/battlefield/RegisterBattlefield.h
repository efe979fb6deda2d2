#pragma once

namespace plat {
class ComponentRegistry;
}

// The battlefield and its event copy: the run models and their routes, the start requests,
// the screens' components, and what the hub, the red dots and the battle results read of them.
void RegisterBattlefield(plat::ComponentRegistry& registry);

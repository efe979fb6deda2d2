#pragma once

namespace plat {
class ComponentRegistry;
}

// The rank split, pill and bond screens (split/, pills/, bond/).
void RegisterHeroBonds(plat::ComponentRegistry& registry);

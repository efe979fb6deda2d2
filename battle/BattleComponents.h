#pragma once

namespace plat {
class ComponentRegistry;
}

// The battle layer's components, so that effect and battle templates can name them. The host
// calls it after the UI's registration.
void RegisterBattleComponents(plat::ComponentRegistry& registry);

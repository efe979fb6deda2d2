#pragma once

namespace plat {
class ComponentRegistry;
}

// The components of the equipment detail, compare, refining and choice screens.
void RegisterEquipPanels(plat::ComponentRegistry& registry);

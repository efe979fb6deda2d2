#pragma once

namespace plat {
class ComponentRegistry;
}

// The bag: its model and route (pd 1003), its screen and dialogs, and the item icon's detail
// dialogs. Called once by the hub's registration.
void RegisterBagParts(plat::ComponentRegistry& registry);

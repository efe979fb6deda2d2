#pragma once

namespace plat {
class ComponentRegistry;
}

// The bag: its model and route (pd 1003), its screen and dialogs, and the item icon's detail
// dialogs. Called once by the hub's registration.
void RegisterBagParts(plat::ComponentRegistry& registry);
// The bag's slots in the shared hooks of the panel manager, the reward displays and the campaign
// (the quiz box just used, the item icon's detail dialogs, the count of an item). RegisterBagParts
// installs them; tests that reset the hooks install them again.
void InstallBagHooks();

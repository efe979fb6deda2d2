#pragma once

namespace plat {
class ComponentRegistry;
}

// Titles, the settings panel, the head picker, rename and the city menu: their components, the
// title model and its route.
void RegisterSettingsParts(plat::ComponentRegistry& registry);

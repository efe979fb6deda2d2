#pragma once

namespace plat {
class ComponentRegistry;
}

// The wardrobe screens: their components, and the flight of bag icons into the editor's hero
// that the equipment cells leave to the editor. The host calls it once at start-up.
void RegisterWardrobe(plat::ComponentRegistry& registry);

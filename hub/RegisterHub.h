#pragma once

namespace plat {
class ComponentRegistry;
}

// The main hub's wiring: the main scene's panel manager and the main screen. The host calls it
// after the boot feature's.
void RegisterHubFeature(plat::ComponentRegistry& registry);

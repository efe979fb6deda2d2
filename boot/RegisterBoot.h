#pragma once

namespace plat {
class ComponentRegistry;
}

// The start-up screens' wiring: the boot screen with its notices and talking hero (start/), the
// loading screen and frame-rate label (loading/). The host calls it after the account feature's.
void RegisterBootFeature(plat::ComponentRegistry& registry);

void RegisterStartParts(plat::ComponentRegistry& registry);
void RegisterLoadingParts(plat::ComponentRegistry& registry);

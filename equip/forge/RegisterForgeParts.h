#pragma once

namespace plat {
class ComponentRegistry;
}

// The forge page's components: smelting, quick smelt, the auto-smelt qualities, appraisal,
// its results and set list, and set exchange.
void RegisterForgeParts(plat::ComponentRegistry& registry);

#pragma once

namespace plat {
class ComponentRegistry;
}

// The hero views' components, so that view templates can name them. The host calls it after the
// layers below have registered theirs.
void RegisterHeroComponents(plat::ComponentRegistry& registry);

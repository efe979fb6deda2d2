#pragma once

namespace plat {
class ComponentRegistry;
}

// The core's scene components (root object, audio manager, voice lines and the developers'
// preview components), so that scene and view templates can name them.
void RegisterCoreComponents(plat::ComponentRegistry& registry);

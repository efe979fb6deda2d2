#pragma once

namespace plat {
class ComponentRegistry;
}

// The developers' preview components, so that a scene template can name them. The host calls it
// after the platform's own registration.
void RegisterPreviewComponents(plat::ComponentRegistry& registry);

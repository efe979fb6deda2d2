#pragma once

namespace plat {
class ComponentRegistry;
}

// The timed show, hide and animation helpers, for templates.
void RegisterUiAnimComponents(plat::ComponentRegistry& registry);

#pragma once

namespace plat {
class ComponentRegistry;
}

// The hero screen's attribute and growth tabs, the attribute sheet, chart and info panels, and
// the hero info panels: their components for templates, and (once per process) stand-ins for the
// campaign level and talent discount until those features register their own.
void RegisterHeroTabs(plat::ComponentRegistry& registry);

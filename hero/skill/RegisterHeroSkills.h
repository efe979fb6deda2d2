#pragma once

namespace plat {
class ComponentRegistry;
}

// The skill screens, specialisation and the main role's skills, and the hero screen's
// equipment tab with its panels: their components, and (once per process) the specialisation
// model's factory and route (pd 1127) and the mastery flag the hero tabs read.
void RegisterHeroSkills(plat::ComponentRegistry& registry);

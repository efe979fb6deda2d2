#pragma once

namespace plat {
class ComponentRegistry;
}

// The campaign idle loop: its models and routes (pd 1008, 1109), the DataPool hooks of progress,
// rebirth and the record queue, the campaign screen and its panels.
void RegisterGameLevel(plat::ComponentRegistry& registry);

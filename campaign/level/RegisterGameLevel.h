#pragma once

namespace plat {
class ComponentRegistry;
class GameObject;
} // namespace plat

// The campaign idle loop: its models and routes (pd 1008, 1109), the DataPool hooks of progress,
// rebirth and the record queue, the campaign screen and its panels.
void RegisterGameLevel(plat::ComponentRegistry& registry);
// The campaign screen in the main screen's battle view, in place of what the view held: above
// the main screen's own drawing, below its button column. None when its template does not load.
plat::GameObject* CreateGameLevelView(plat::GameObject* battleGroup);

#pragma once

namespace plat {
class GameObject;
} // namespace plat

// The campaign screen in the main screen's battle view, in place of what the view held: above
// the main screen's own drawing, below its button column. None when its template does not load.
plat::GameObject* CreateGameLevelView(plat::GameObject* battleGroup);

#pragma once

namespace plat {
class ComponentRegistry;
class GameObject;
} // namespace plat

// The chat: its model and routes, its components, and the strip in the screens that hold it.
void RegisterChat(plat::ComponentRegistry& registry);
// A chat strip under `holder`, its panels `depthAbove` above the holding screen's; none when its
// template does not load.
plat::GameObject* CreateChatStrip(plat::GameObject* holder, int depthAbove = 20);

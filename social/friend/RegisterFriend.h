#pragma once

namespace plat {
class ComponentRegistry;
}

// The friend lists' models and routes, their screens' components and the hub's friend dot.
void RegisterFriend(plat::ComponentRegistry& registry);

#pragma once
#include <memory>

namespace plat {

class GameObject;

// Deep copy of a tree as an inert prototype: names, flags, layers, transforms and every
// declared field of every component. References that point inside the tree are remapped to the
// copy; references to anything outside are kept as they are.
std::unique_ptr<GameObject> CloneTree(const GameObject& original);

} // namespace plat

#pragma once
#include <functional>

namespace plat {
class GameObject;
} // namespace plat

// Visits every object below `root` (not root itself), depth first, children in index order,
// inactive ones too. The visit may add components but must not change the tree.
void ForEachBelow(const plat::GameObject* root, const std::function<void(plat::GameObject*)>& visit);

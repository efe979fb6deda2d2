/*
 * Walks an object tree with an explicit stack instead of recursion.
 */
#include "ui/render/ForEachBelow.h"

#include <vector>

#include "platform/runtime/GameObject.h"

void ForEachBelow(const plat::GameObject* root, const std::function<void(plat::GameObject*)>& visit) {
    if (!root) return;
    std::vector<plat::GameObject*> stack;
    const auto pushChildren = [&stack](const plat::GameObject* go) {
        const auto& ch = go->children();
        // Pushed in reverse so that the first child is popped first. For children A and B, A's
        // whole subtree is visited before B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    };
    pushChildren(root);
    while (!stack.empty()) {
        plat::GameObject* go = stack.back();
        stack.pop_back();
        pushChildren(go);
        visit(go);
    }
}

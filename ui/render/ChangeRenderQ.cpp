#include "ui/render/ChangeRenderQ.h"

#include <algorithm>

#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "ui/render/ForEachBelow.h"

namespace {

bool HasMaterial(plat::Renderer& r) {
    for (const auto& m : r.sharedMaterials())
        if (m) return true;
    return false;
}

} // namespace

void ChangeRenderQ::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("renderQueue", renderQueue);
    v.Field("destroyMat", destroyMat);
    v.Field("anim", anim);
}

void ChangeRenderQ::SetRenderQueue(int base) {
    renderQueue = base;
    if (plat::SkeletonPlayer* player = anim.Get()) {
        // The player keeps its material copies at the base from now on; its materials share
        // one number each, so it takes as many numbers as it has materials.
        maxRenderQueue_ = player->SetRenderQueueBase(base) - 1;
        return;
    }
    ApplyToRenderers(base);
}

void ChangeRenderQ::ApplyToRenderers(int base) {
    maxRenderQueue_ = 0;
    // The object's own renderer is left alone.
    ForEachBelow(gameObject(), [&](plat::GameObject* go) {
        plat::Renderer* r = go->GetComponent<plat::Renderer>();
        if (!r || !HasMaterial(*r)) return;
        const uint64_t key = plat::ObjRef(r).Key();
        auto seen = sortingOrders.find(key);
        if (seen == sortingOrders.end()) {
            seen = sortingOrders.emplace(key, r->sortingOrder()).first;
            if (destroyMat) {
                std::vector<std::shared_ptr<plat::Material>> copies;
                for (const auto& m : r->sharedMaterials()) {
                    if (!m) continue; // missing entries are dropped
                    auto copy = m->Copy();
                    copy->name = m->name + "(Clone)";
                    cloneMats.push_back(copy);
                    copies.push_back(std::move(copy));
                }
                r->SetMaterials(std::move(copies));
            }
        }
        const int order = seen->second;
        maxRenderQueue_ = std::max(maxRenderQueue_, order);
        for (const auto& m : r->sharedMaterials())
            if (m) m->renderQueue = base + order;
        // The order inside the effect is carried by the queues alone from here on.
        r->SetSortingOrder(0);
    });
}

void ChangeRenderQ::CreateSpine(plat::SkeletonPlayer* player) { anim = player; }

void ChangeRenderQ::OnChildrenChanged() {
    if (anim || gameObject()->childCount() != 1) return;
    if (auto* player = gameObject()->GetChild(0)->GetComponent<plat::SkeletonPlayer>()) anim = player;
}

void ChangeRenderQ::OnDestroyed() {
    // The renderers may still hold the copies; they go when the last holder lets go.
    if (destroyMat) cloneMats.clear();
}

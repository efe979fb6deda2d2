/*
 * Moves a renderer's sorting order into the render queue of material copies. Create has to run
 * first, since it records the source materials and the order; until then ChangeRenderQs returns
 * without writing.
 */
#include "ui/render/ChangeMaterialRQ.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace {

std::vector<std::shared_ptr<plat::Material>> CopyAll(const std::vector<std::shared_ptr<plat::Material>>& mats) {
    std::vector<std::shared_ptr<plat::Material>> copies;
    copies.reserve(mats.size());
    // Null entries stay null, so the copies keep the material slots of the source list.
    for (const auto& m : mats) copies.push_back(m ? m->Copy() : nullptr);
    return copies;
}

} // namespace

void ChangeMaterialRQ::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("renderQueue", renderQueue);
}

void ChangeMaterialRQ::Create(plat::Renderer* renderer) {
    if (!renderer) return;
    mRenderer = renderer;
    // Read before ChangeRenderQs zeroes the renderer's order, which could not be recovered
    // afterwards.
    MaxSortingOrders = renderer->sortingOrder();
    mMaterials = renderer->materials();
    mDynamicMats = CopyAll(mMaterials);
    renderer->SetMaterials(mDynamicMats);
}

void ChangeMaterialRQ::SetRenderQueue(int queue) {
    renderQueue = queue;
    ChangeRenderQs();
}

void ChangeMaterialRQ::ChangeRenderQs() {
    plat::Renderer* renderer = mRenderer.Get();
    if (!renderer || mMaterials.empty()) return;
    mDynamicMats = CopyAll(mMaterials);
    renderer->SetMaterials(mDynamicMats);
    // With queue 3000 and a recorded order of 5, the copies get 3005.
    for (const auto& m : mDynamicMats)
        if (m) m->renderQueue = renderQueue + MaxSortingOrders;
    renderer->SetSortingOrder(0);
}

void ChangeMaterialRQ::OnDestroyed() { mDynamicMats.clear(); }

/*
 * Fans one render queue out to the renderers below an object. The first write runs TakeOver, which
 * adds a ChangeMaterialRQ to each object below that has a renderer; later writes go through the
 * stored list, so renderers added after that are not picked up.
 */
#include "ui/render/ChangeMaterialRQForChildren.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "ui/render/ForEachBelow.h"

void ChangeMaterialRQForChildren::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("ifUpdate", ifUpdate);
    v.Field("renderQueue", renderQueue);
}

void ChangeMaterialRQForChildren::SetRenderQueue(int queue) {
    renderQueue = queue;
    ChengeRenderQ();
}

void ChangeMaterialRQForChildren::ChengeRenderQ() {
    if (!ifCreate) {
        TakeOver();
        ifCreate = true;
    }
    for (const auto& rq : changeRQs)
        if (ChangeMaterialRQ* c = rq.Get()) c->SetRenderQueue(renderQueue);
}

void ChangeMaterialRQForChildren::Update() {
    if (ifUpdate) ChengeRenderQ();
}

void ChangeMaterialRQForChildren::TakeOver() {
    MaxRenderQueue = 0;
    bool any = false;
    for (plat::Renderer* r : gameObject()->GetComponentsInChildren<plat::Renderer>()) {
        // The first order found replaces the starting 0, so a set of purely negative orders gives
        // a negative maximum.
        MaxRenderQueue = any ? std::max(MaxRenderQueue, r->sortingOrder()) : r->sortingOrder();
        any = true;
    }
    // Only the objects below get a fixer of their own.
    ForEachBelow(gameObject(), [&](plat::GameObject* go) {
        plat::Renderer* r = go->GetComponent<plat::Renderer>();
        if (!r) return;
        auto* c = go->AddComponent<ChangeMaterialRQ>();
        c->Create(r);
        changeRQs.emplace_back(c);
        // Create leaves the sorting order as it was, so the original value is still readable here.
        MaxRenderQueue = std::max(MaxRenderQueue, r->sortingOrder());
    });
}

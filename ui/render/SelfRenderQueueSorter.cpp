/*
 * Links an effect to the panel that encloses it. Start registers with the panel and finds or adds
 * the fixer, the panel hands a base queue to ApplyRenderQueue, and OnDestroyed unregisters.
 */
#include "ui/render/SelfRenderQueueSorter.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

void SelfRenderQueueSorter::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("depth", depth);
    v.Field("changeRenderQ", changeRenderQ);
}

void SelfRenderQueueSorter::Start() {
    plat::UIPanel* panel = plat::UIPanel::Find(gameObject());
    if (!panel) {
        plat::Log::Error("SelfRenderQueueSorter: " + gameObject()->Path() + " lies inside no panel");
        return;
    }
    pn = panel;
    panel->AddRenderQueue(this);
    if (!changeRenderQ) {
        ChangeRenderQ* fixer = gameObject()->GetComponent<ChangeRenderQ>();
        // The fixer must exist before the sort below, since ApplyRenderQueue does nothing without
        // one.
        changeRenderQ = fixer ? fixer : gameObject()->AddComponent<ChangeRenderQ>();
    }
    panel->SortRenderQueue();
}

void SelfRenderQueueSorter::SetDepth(int d) {
    depth = d;
    // Before Start has found the panel this just stores the depth, which Start's own sort then
    // follows.
    if (changeRenderQ && pn) pn->SortRenderQueue();
}

void SelfRenderQueueSorter::CreateSpineDepth(plat::SkeletonPlayer* player) {
    if (changeRenderQ) changeRenderQ->CreateSpine(player);
}

void SelfRenderQueueSorter::ChangeRenderAllLayer(int) {}

int SelfRenderQueueSorter::ApplyRenderQueue(int base) {
    ChangeRenderQ* fixer = changeRenderQ.Get();
    if (!fixer) return 0;
    fixer->SetRenderQueue(base);
    // Tells the caller how far above the base this effect reached.
    return fixer->MaxRenderQueue();
}

void SelfRenderQueueSorter::OnDestroyed() {
    if (plat::UIPanel* panel = pn.Get()) panel->RemoveRenderQueue(this);
    pn = nullptr;
}

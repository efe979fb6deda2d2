#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"
#include "platform/widgets/UIPanel.h"
#include "ui/render/ChangeRenderQ.h"

namespace plat {
class SkeletonPlayer;
} // namespace plat

// Puts an effect (particles, meshes, a skeleton) into its panel's draw order at a widget depth:
// the panel gives it a base queue between the draw calls below and above that depth on every
// renumbering, and the fixer on the same object writes it into the effect's materials.
class SelfRenderQueueSorter : public plat::Component, public plat::RenderQueueEffect {
public:
    PLAT_COMPONENT(SelfRenderQueueSorter)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    int Depth() const { return depth; }
    // Re-sorts the panel's effects; the new place takes effect at the next renumbering.
    void SetDepth(int d);
    void CreateSpineDepth(plat::SkeletonPlayer* player);
    // Does nothing: the panel's renumbering gives every effect its queue.
    void ChangeRenderAllLayer(int renderQ);

    int EffectDepth() const override { return depth; }
    int ApplyRenderQueue(int base) override;

    // Written directly by callers that re-sort later (or not at all).
    int depth = 0;
    plat::Ref<ChangeRenderQ> changeRenderQ;
    plat::Ref<plat::UIPanel> pn;
};

#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

namespace plat {
class Material;
class SkeletonPlayer;
} // namespace plat

// Writes a base render queue into an effect's materials. The effect's own order among its
// renderers (their sorting orders) becomes an offset above the base, so the effect keeps its
// inner layering while it is slotted between a panel's draw calls.
class ChangeRenderQ : public plat::Component {
public:
    PLAT_COMPONENT(ChangeRenderQ)

    void Fields(plat::FieldVisitor& v) override;
    void OnChildrenChanged() override;
    void OnDestroyed() override;

    int RenderQueue() const { return renderQueue; }
    // Stores the base and applies it at once: to the skeletal player when one is known, else to
    // every renderer below this object.
    void SetRenderQueue(int base);
    // How many numbers above the base the effect used at the last apply.
    int MaxRenderQueue() const { return maxRenderQueue_; }
    void CreateSpine(plat::SkeletonPlayer* player);

    int renderQueue = 3000;
    // Own copies of the materials (true) or writes into the shared ones (false).
    bool destroyMat = true;
    plat::Ref<plat::SkeletonPlayer> anim;
    // Sorting order of each renderer as first seen, keyed by the renderer's ObjRef key (a
    // renderer made later at a freed address is not mistaken for a known one).
    std::unordered_map<uint64_t, int> sortingOrders;
    std::vector<std::shared_ptr<plat::Material>> cloneMats;

private:
    void ApplyToRenderers(int base);

    int maxRenderQueue_ = 0;
};

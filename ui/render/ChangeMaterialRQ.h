#pragma once
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

namespace plat {
class Material;
class Renderer;
} // namespace plat

// Draws one renderer at a given queue plus the sorting order it had when taken over. Every
// write makes fresh copies of the materials it took over, so nothing written before lingers.
class ChangeMaterialRQ : public plat::Component {
public:
    PLAT_COMPONENT(ChangeMaterialRQ)

    void Fields(plat::FieldVisitor& v) override;
    void OnDestroyed() override;

    // Takes the renderer over: its own materials are kept as the sources and it draws with
    // copies of them from now on.
    void Create(plat::Renderer* renderer);
    int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue);
    void ChangeRenderQs();

    int renderQueue = 3000;
    int MaxSortingOrders = 0;
    plat::Ref<plat::Renderer> mRenderer;
    std::vector<std::shared_ptr<plat::Material>> mMaterials;
    std::vector<std::shared_ptr<plat::Material>> mDynamicMats;
};

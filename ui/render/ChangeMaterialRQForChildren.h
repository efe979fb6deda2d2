#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"
#include "ui/render/ChangeMaterialRQ.h"

// Sets one queue on every renderer below its object, each through its own ChangeMaterialRQ,
// so each renderer keeps its sorting order as an offset. The renderers are taken over on the
// first write.
class ChangeMaterialRQForChildren : public plat::Component {
public:
    PLAT_COMPONENT(ChangeMaterialRQForChildren)

    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

    int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue);
    void ChengeRenderQ();

    // Re-applies every frame (new material copies each time).
    bool ifUpdate = false;
    int renderQueue = 3000;
    int MaxRenderQueue = 0;
    std::vector<plat::Ref<ChangeMaterialRQ>> changeRQs;
    bool ifCreate = false;

private:
    void TakeOver();
};

#pragma once
#include <cstdint>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class BoxCollider;
}
class DropItem;

// One score box of the quiz screen: its reward, grey once claimed, glowing while it can be
// claimed; a tap claims it.
class DaTiBox : public plat::Component {
public:
    PLAT_COMPONENT(DaTiBox)

    void Fields(plat::FieldVisitor& v) override;
    // Draws box `id` (1..5) from the settings row and the model.
    void Create(int32_t boxId);
    void BtnClick(plat::GameObject* go);

    plat::Ref<DropItem> dropItem;
    plat::Ref<plat::BoxCollider> box;
    plat::Ref<plat::GameObject> eft;
    int32_t id = 0;
    int32_t target = 0;
    bool hadGetReward = false;

protected:
    void Start() override;
};

#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

// Keeps a light's world orientation fixed while the model it belongs to turns.
class ShowModelConfig : public plat::Component {
public:
    PLAT_COMPONENT(ShowModelConfig)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::GameObject> lightTs;
    // The light's world rotation when created (rotation part only).
    plat::Mat4 qt;

protected:
    void OnCreated() override;
    void Update() override;
};

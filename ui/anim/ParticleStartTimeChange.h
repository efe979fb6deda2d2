#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h" // the reference's field reader needs the whole type

// One particle object and the delay the designers noted for it.
struct DelayParam {
    plat::Ref<plat::GameObject> parObj;
    float delay = 0;
    void Fields(plat::FieldVisitor& v) {
        v.Field("parObj", parObj);
        v.Field("delay", delay);
    }
};

// Designers' notes on an effect's particle start times; the game reads none of them.
class ParticleStartTimeChange : public plat::Component {
public:
    PLAT_COMPONENT(ParticleStartTimeChange)

    void Fields(plat::FieldVisitor& v) override {
        Component::Fields(v);
        v.Field("delayParam", delayParam);
    }

    std::vector<DelayParam> delayParam;
};

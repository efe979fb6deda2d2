#pragma once
#include "platform/runtime/Component.h"

namespace plat {
class GameObject;
}

// Hides an effect (and a companion object) a set time after each showing.
class HideEft : public plat::Component {
public:
    PLAT_COMPONENT(HideEft)

    void Fields(plat::FieldVisitor& v) override;
    void OnEnabled() override;
    void Update() override;

    plat::Ref<plat::GameObject> obj;
    float hideTime = 2;
    float nowTime = 0; // game time at which to hide
    bool hide = true;  // the timer has to be armed
};

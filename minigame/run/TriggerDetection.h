#pragma once
#include "platform/runtime/Component.h"

// A hit zone of the rocket. Its number (1 to 4 on the template) picks the way a struck
// obstacle flies off; any other number sends it straight up.
class TriggerDetection : public plat::Component {
public:
    PLAT_COMPONENT(TriggerDetection)

    void Fields(plat::FieldVisitor& v) override;
    void OnTriggerEnter(plat::BoxCollider& other) override;

    int index = 0;
};

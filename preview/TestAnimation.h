#pragma once
#include "platform/runtime/Component.h"

// Shows the 3-D monster models 1 to 5 side by side at start.
class TestAnimation : public plat::Component {
public:
    PLAT_COMPONENT(TestAnimation)

protected:
    void Start() override;
};

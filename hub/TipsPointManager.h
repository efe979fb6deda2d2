#pragma once
#include "platform/runtime/Component.h"

// A scene component the main scene carries; it has nothing to do.
class TipsPointManager : public plat::Component {
public:
    PLAT_COMPONENT(TipsPointManager)
};

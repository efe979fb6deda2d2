#pragma once
#include "platform/runtime/Component.h"

// Marks a decoration picture in a template; it does nothing of its own.
class JiaYuanZhuangShi : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanZhuangShi)
};

#pragma once
#include "startup/ObjectVo.h"

// A stack pool that makes nothing: GetObject hands out an object pushed back before, or none
// when the stack is empty (still counting one more in index). Scripts keep their own objects in it.
class ResPool : public ObjectVo {
public:
    std::any NewObject() override;
};

#pragma once
#include <cstdint>
#include <vector>

#include "startup/config/AttributeVo.h"

// One equipment piece the player owns (or a reward piece shown as one): its row in the
// equipment table, strengthen level, seal, power and attributes. The equipment feature fills it
// from the server's "atts".
class EquipVo {
public:
    int32_t equipTemlateId = 0;
    int32_t strengLevel = 0;
    bool fengying = false;
    int32_t zhanli = 0;
    std::vector<AttributeVo> attributes;
};

#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Set exchange: two set pieces given up for the wanted template.
class EquipDuiHuanPacket : public BasePacket {
public:
    EquipDuiHuanPacket() { pktId = 273; }
    nlohmann::ordered_json GetData() override;

    int32_t targetId = 0;
    int32_t equipIndex1 = 0;
    int32_t equipIndex2 = 1;
};

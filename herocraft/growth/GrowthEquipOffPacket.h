#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Takes one worn piece off a material hero (request 214, operate 2) before it is fed.
class GrowthEquipOffPacket : public BasePacket {
public:
    static constexpr int kPktId = 214;
    GrowthEquipOffPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
    int32_t equipIndex = 0;
    int32_t operate = 2;
};

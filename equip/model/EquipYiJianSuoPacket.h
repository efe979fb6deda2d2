#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Changes the lock of the listed pieces (at most 100 a request).
class EquipYiJianSuoPacket : public BasePacket {
public:
    EquipYiJianSuoPacket() { pktId = 309; }
    nlohmann::ordered_json GetData() override;

    std::vector<int32_t> equips;
};

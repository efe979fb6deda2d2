/*
 * Request 104, whose list the sender fills before GetData turns it into JSON.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Smelts the listed pieces.
class EquipRongLianPacket : public BasePacket {
public:
    EquipRongLianPacket() { pktId = 104; }
    nlohmann::ordered_json GetData() override;

    std::vector<int32_t> equips;
};

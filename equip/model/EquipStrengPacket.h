#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Strengthens a piece by `level` steps; equipIndex -1 with level -1 strengthens all of a hero's pieces.
class EquipStrengPacket : public BasePacket {
public:
    EquipStrengPacket() { pktId = 106; }
    nlohmann::ordered_json GetData() override;

    int32_t equipIndex = 0;
    int32_t heroIndex = 0;
    int32_t level = 1;
};

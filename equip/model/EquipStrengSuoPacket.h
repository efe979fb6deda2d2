/*
 * Holds a piece index and a hero index for request 291, both starting at 0.
 */
#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Toggles a piece's strengthen lock.
class EquipStrengSuoPacket : public BasePacket {
public:
    EquipStrengSuoPacket() { pktId = 291; }
    nlohmann::ordered_json GetData() override;

    int32_t equipIndex = 0;
    int32_t heroIndex = 0;
};

/*
 * Holds a piece index and a hero index for request 239, both starting at 0.
 */
#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Toggles a piece's lock.
class EquipSuoPacket : public BasePacket {
public:
    EquipSuoPacket() { pktId = 239; }
    nlohmann::ordered_json GetData() override;

    int32_t equipIndex = 0;
    int32_t heroIndex = 0;
};

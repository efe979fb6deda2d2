#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Dresses a hero in a configuration.
class EquipSaveUsePacket : public BasePacket {
public:
    EquipSaveUsePacket() { pktId = 257; }
    nlohmann::ordered_json GetData() override;

    int32_t heroIndex = 0;
    int32_t pageIndex = 0;
};

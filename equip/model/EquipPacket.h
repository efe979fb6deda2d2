#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// A piece template, a piece and a level; no screen sends it.
class EquipPacket : public BasePacket {
public:
    EquipPacket() { pktId = 4; }
    nlohmann::ordered_json GetData() override;

    int32_t templateId = 0;
    int32_t equipIndex = 0;
    int32_t level = 1;
};

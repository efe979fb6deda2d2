/*
 * Holds configuration indexes for request 274, in the sequence they are to be shown.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Stores the wardrobe's display order.
class EquipSaveIndexsPacket : public BasePacket {
public:
    EquipSaveIndexsPacket() { pktId = 274; }
    nlohmann::ordered_json GetData() override;

    std::vector<int32_t> indexs;
};

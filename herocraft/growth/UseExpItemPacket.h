#pragma once
#include <cstdint>
#include <vector>

#include "core/BasePacket.h"

// Level-up with experience items: per item id, the count, in selection order.
class UseExpItemPacket : public BasePacket {
public:
    static constexpr int kPktId = 258;
    UseExpItemPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t targetIndex = 0;
    std::vector<int32_t> itemIds;
    std::vector<int32_t> itemNums;
};

#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Exchanges `num` copies of the figure item `useItemId` for as many of `targetItemId`.
class LaXiangDuiHuanPacket : public BasePacket {
public:
    static constexpr int kPktId = 281;
    LaXiangDuiHuanPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t targetItemId = 0;
    int32_t useItemId = 0;
    int32_t num = 1;
};

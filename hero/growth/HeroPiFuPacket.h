#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// Buys a skin with diamonds or puts a look on one hero (0: the default look).
class HeroPiFuPacket : public BasePacket {
public:
    static constexpr int kPktId = 268;
    static constexpr int OPERATE_BUY = 1;
    static constexpr int OPERATE_CHANGE = 2;

    HeroPiFuPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t pifuId = 0;
    int32_t heroIndex = 0;
    int32_t operate = OPERATE_CHANGE;
};

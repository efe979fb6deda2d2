#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// One upgrade level of a part (1 fuel, 2 power, 3 acceleration). Answered by pd 2004.
class FeiJiLevelUpPacket : public BasePacket {
public:
    static constexpr int kPktId = 2007;
    FeiJiLevelUpPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t att = 0;
    bool free = false; // always false as sent, also for a free upgrade
};

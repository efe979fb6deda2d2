#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// The gold picked up in a run. Answered by pd 2004.
class FeiJiBattleEatGoldPacket : public BasePacket {
public:
    static constexpr int kPktId = 2012;
    FeiJiBattleEatGoldPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int32_t gold = 0;
};

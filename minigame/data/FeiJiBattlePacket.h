#pragma once
#include <cstdint>

#include "core/BasePacket.h"

// The result of a run, sent once per run. Answered by pd 2004.
class FeiJiBattlePacket : public BasePacket {
public:
    static constexpr int kPktId = 2009;
    FeiJiBattlePacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    float distance = 0; // metres; written rounded down as a floating-point value
    int32_t youxiangNum = 0; // fuel cans picked up
    int32_t jiasuNum = 0; // boosts picked up
};

#pragma once
#include "core/BasePacket.h"

// Asks for the distance ranking. Answered by pd 2004.
class FeiJiRankPacket : public BasePacket {
public:
    static constexpr int kPktId = 2017;
    FeiJiRankPacket() { pktId = kPktId; }
};

#pragma once
#include "core/BasePacket.h"

// The rebirth. Answered by pd 2004.
class FeiJiZhuanShenPacket : public BasePacket {
public:
    static constexpr int kPktId = 2008;
    FeiJiZhuanShenPacket() { pktId = kPktId; }
};

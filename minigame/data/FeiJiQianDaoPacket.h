#pragma once
#include "core/BasePacket.h"

// Takes the day's sign-in reward. Answered by pd 2004.
class FeiJiQianDaoPacket : public BasePacket {
public:
    static constexpr int kPktId = 2006;
    FeiJiQianDaoPacket() { pktId = kPktId; }
};

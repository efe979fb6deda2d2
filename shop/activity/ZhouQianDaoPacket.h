#pragma once
#include "core/BasePacket.h"

// Takes the next day's reward of the seven-day sign-in; the server answers with pd 1054.
class ZhouQianDaoPacket : public BasePacket {
public:
    static constexpr int kPktId = 238;
    ZhouQianDaoPacket() { pktId = kPktId; }
};

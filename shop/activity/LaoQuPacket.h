#pragma once
#include "core/BasePacket.h"

// Takes today's reward of the challenge sign-in; the server answers with pd 1111.
class LaoQuPacket : public BasePacket {
public:
    static constexpr int kPktId = 284;
    LaoQuPacket() { pktId = kPktId; }
};

#pragma once
#include "core/BasePacket.h"

// Collects the offline income. Answered by pd 2004.
class FeiJiOfflinePacket : public BasePacket {
public:
    static constexpr int kPktId = 2010;
    FeiJiOfflinePacket() { pktId = kPktId; }
};

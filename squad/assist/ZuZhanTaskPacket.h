#pragma once
#include "core/BasePacket.h"

// The slot-unlock task of one main hero (287): start (1), finish (2) or give up (3).
class ZuZhanTaskPacket : public BasePacket {
public:
    static constexpr int kPktId = 287;
    ZuZhanTaskPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;
    static void Send(int operate, int heroTemplateId);

    int operate = 0;
    int heroTemplateId = 0;
};

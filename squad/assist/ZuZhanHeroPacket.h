#pragma once
#include "core/BasePacket.h"

// One assist slot (288): place a hero (1) or take it out (2).
class ZuZhanHeroPacket : public BasePacket {
public:
    static constexpr int kPktId = 288;
    ZuZhanHeroPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;
    static void Send(int operate, int zuzhanId, int pos, int heroIndex);

    int operate = 0;
    int zuzhanId = 0;
    int pos = 0;
    int heroIndex = 0;
};

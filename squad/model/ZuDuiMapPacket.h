#pragma once
#include "core/BasePacket.h"

// Stationed heroes (46): a hero template in (1) or out (2) of a cleared map.
class ZuDuiMapPacket : public BasePacket {
public:
    static constexpr int kPktId = 46;
    static constexpr int IN = 1;
    static constexpr int OUT = 2;
    ZuDuiMapPacket() { pktId = kPktId; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int mapId = 0;
    int heroId = 0;
};

#pragma once
#include "core/BasePacket.h"

// A talent request: buy a point (1), raise a talent one level (2, opening it when not owned),
// reset a group (3: 101 the base trees, 6 the attribute tab, 5 the line-up tab), raise the
// ultimate talent one level (4) or as far as the offer goes (5).
class TianFuPacket : public BasePacket {
public:
    static constexpr int kPktId = 240;
    static constexpr int OPERATE_BUY = 1;
    static constexpr int OPERATE_LEVELUP = 2;
    static constexpr int OPERATE_RESET = 3;
    static constexpr int OPERATE_JIUJI = 4;
    static constexpr int OPERATE_JIUJI_MORE = 5;
    TianFuPacket() { pktId = kPktId; }
    TianFuPacket(int talentId, int op) : TianFuPacket() {
        id = talentId;
        operate = op;
    }
    nlohmann::ordered_json GetData() override;

    int id = 0;
    int operate = 0;
};

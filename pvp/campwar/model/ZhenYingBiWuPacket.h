#pragma once
#include <string>

#include "core/BasePacket.h"

// The camp-war request: war data, finals bouts, bets, replays, sign-up order and road choice.
// Fields an operate does not use keep their defaults on the wire.
class ZhenYingBiWuPacket : public BasePacket {
public:
    static constexpr int XIAZHU = 1;
    static constexpr int LUXIANG = 2;
    static constexpr int GETALLDATA = 3;
    static constexpr int GETONEDATA = 4;
    static constexpr int GETZHENYINGDATA = 5;
    static constexpr int BAOMING = 6;
    static constexpr int SELECT_ROAD = 7;
    static constexpr int LUXIANG_HUIZHAN = 8;
    static constexpr int GETLOG = 9;

    ZhenYingBiWuPacket() { pktId = 293; }
    explicit ZhenYingBiWuPacket(int op) : ZhenYingBiWuPacket() { operate = op; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int rank = 0;
    int rmb = 0;
    std::string roleId;
};

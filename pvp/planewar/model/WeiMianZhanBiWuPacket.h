#pragma once
#include <string>

#include "core/BasePacket.h"

// The finals bouts: bets, replays, all bouts or one.
class WeiMianZhanBiWuPacket : public BasePacket {
public:
    static constexpr int XIAZHU = 1, LUXIANG = 2, GETALLDATA = 3, GETONEDATA = 4;

    WeiMianZhanBiWuPacket() { pktId = 301; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int rank = 0;
    int rmb = 0;
    std::string roleId;
};

#pragma once
#include <string>

#include "core/BasePacket.h"

// The blood-arena bracket of this server: a bet, a replay, the whole bracket or one bout again.
// All five fields always go out.
class XueZhanBiWuPacket : public BasePacket {
public:
    static constexpr int XIAZHU = 1, LUXIANG = 2, GETALLDATA = 3, GETONEDATA = 4;

    XueZhanBiWuPacket() { pktId = 271; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int index = 0;
    int rank = 0; // the round: 32, 16, 8, 4 or 2
    int rmb = 0;
    std::string roleId;
};

#pragma once
#include <array>
#include <vector>

#include "core/BasePacket.h"

// The three teams by slot (302: the new order of heroes already signed, as template ids).
class WeiMianZhanBuZhenPacket : public BasePacket {
public:
    WeiMianZhanBuZhenPacket() { pktId = 302; }
    nlohmann::ordered_json GetData() override;

    std::array<std::vector<int>, 3> duiwu;
};

// Sign-up (305): the three teams as owned-hero numbers and the player's server.
class WeiMianZhanBaoMingPacket : public WeiMianZhanBuZhenPacket {
public:
    WeiMianZhanBaoMingPacket() { pktId = 305; }
    nlohmann::ordered_json GetData() override;

    int serverId = 0;
};

// The one finals re-line-up (319), keyed as the sign-up.
class WeiMianZhanChongXinBuZhenPacket : public WeiMianZhanBaoMingPacket {
public:
    WeiMianZhanChongXinBuZhenPacket() { pktId = 319; }
};

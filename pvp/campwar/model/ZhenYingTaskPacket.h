#pragma once
#include "core/BasePacket.h"

// The camp-war task request; the client only claims, the states come with pd 1123.
class ZhenYingTaskPacket : public BasePacket {
public:
    static constexpr int GETDATA = 1;
    static constexpr int GET_REWARD = 2;

    ZhenYingTaskPacket() { pktId = 295; }
    nlohmann::ordered_json GetData() override;

    int operate = GETDATA;
    int id = 0;
};

#pragma once

#include "core/BasePacket.h"

// The all-server blood-arena bracket. It has no bet: the all-server bouts are only watched.
class XueZhanQuanMingPacket : public BasePacket {
public:
    static constexpr int LUXIANG = 2, GETALLDATA = 3, GETONEDATA = 4;

    XueZhanQuanMingPacket() { pktId = 282; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int index = 0;
    int rank = 0;
};

/*
 * Fixes the packet id at 282 and holds three integer parameters, of which operate starts at 1.
 */
#pragma once

#include "core/BasePacket.h"

// The server-wide blood-arena bracket request.
class XueZhanQuanMingPacket : public BasePacket {
public:
    XueZhanQuanMingPacket() { pktId = 282; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int index = 0;
    int rank = 0;
};

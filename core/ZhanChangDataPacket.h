/*
 * Fixes the packet id at 313 and holds the server number to send.
 */
#pragma once

#include "core/BasePacket.h"

// The battlefield state request.
class ZhanChangDataPacket : public BasePacket {
public:
    ZhanChangDataPacket() { pktId = 313; }
    nlohmann::ordered_json GetData() override;

    int serverId = 0;
};

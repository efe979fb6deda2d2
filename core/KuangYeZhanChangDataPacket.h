/*
 * Builds packet 320, which holds a server number that starts at 0.
 */
#pragma once

#include "core/BasePacket.h"

// The wild-battlefield state request.
class KuangYeZhanChangDataPacket : public BasePacket {
public:
    KuangYeZhanChangDataPacket() { pktId = 320; }
    nlohmann::ordered_json GetData() override;

    int serverId = 0;
};

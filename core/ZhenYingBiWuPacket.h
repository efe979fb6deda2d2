/*
 * Fixes the packet id at 293 and holds three integers and a role id.
 */
#pragma once
#include <string>

#include "core/BasePacket.h"

// The camp-war request.
class ZhenYingBiWuPacket : public BasePacket {
public:
    ZhenYingBiWuPacket() { pktId = 293; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int rank = 0;
    int rmb = 0;
    std::string roleId;
};

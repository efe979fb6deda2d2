/*
 * Carries the bracket request's fields under packet id 301, with its own GetData override.
 */
#pragma once
#include <string>

#include "core/BasePacket.h"

// The plane-war bracket request.
class WeiMianZhanBiWuPacket : public BasePacket {
public:
    WeiMianZhanBiWuPacket() { pktId = 301; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int rank = 0;
    int rmb = 0;
    std::string roleId;
};

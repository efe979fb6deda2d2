/*
 * Carries the arena request's fields under packet id 271, with its own GetData override.
 */
#pragma once
#include <string>

#include "core/BasePacket.h"

// The blood-arena bracket request.
class XueZhanBiWuPacket : public BasePacket {
public:
    XueZhanBiWuPacket() { pktId = 271; }
    nlohmann::ordered_json GetData() override;

    int operate = 1;
    int index = 0;
    int rank = 0;
    int rmb = 0;
    std::string roleId;
};

/*
 * Fixes the packet id at 7 and declares its own GetData override.
 */
#pragma once
#include <string>

#include "core/BasePacket.h"

// The ranked-arena request.
class JjcPacket : public BasePacket {
public:
    JjcPacket() { pktId = 7; }
    nlohmann::ordered_json GetData() override;

    std::string roleId;
    int operate = 0;
};

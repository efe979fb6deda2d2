/*
 * Declares request 10, which carries one operate value besides the envelope.
 */
#pragma once

#include "core/BasePacket.h"

// The world-boss request.
class BossPacket : public BasePacket {
public:
    BossPacket() { pktId = 10; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
};

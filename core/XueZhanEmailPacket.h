#pragma once

#include "core/BasePacket.h"

// The blood-arena support mail request.
class XueZhanEmailPacket : public BasePacket {
public:
    XueZhanEmailPacket() { pktId = 272; }
    nlohmann::ordered_json GetData() override;

    int operate = 0;
    int id = 0;
};

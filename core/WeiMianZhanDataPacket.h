#pragma once

#include "core/BasePacket.h"

// The plane-war state request.
class WeiMianZhanDataPacket : public BasePacket {
public:
    WeiMianZhanDataPacket() { pktId = 303; }
};

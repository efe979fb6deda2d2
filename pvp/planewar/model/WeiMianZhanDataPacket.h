#pragma once

#include "core/BasePacket.h"

// The player's season state (answered by pd 1134).
class WeiMianZhanDataPacket : public BasePacket {
public:
    WeiMianZhanDataPacket() { pktId = 303; }
};

#pragma once
#include "core/XueZhanEmailPacket.h"

// The plane-war support mail request: the blood arena's mail request under another id.
class WeiMianZhanEmailPacket : public XueZhanEmailPacket {
public:
    WeiMianZhanEmailPacket() { pktId = 300; }
};

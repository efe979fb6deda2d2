#pragma once
#include "pvp/arena/model/XueZhanEmailPacket.h"

// The camp-war support mails: the blood arena's mail request under another id.
class ZhenYingEmailPacket : public XueZhanEmailPacket {
public:
    ZhenYingEmailPacket() { pktId = 292; }
};

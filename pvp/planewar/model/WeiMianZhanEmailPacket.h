#pragma once
#include "pvp/arena/model/XueZhanEmailPacket.h"

// The plane-war support mails: the blood arena's mail request under another id.
class WeiMianZhanEmailPacket : public XueZhanEmailPacket {
public:
    WeiMianZhanEmailPacket() { pktId = 300; }
};

#pragma once
#include "core/BasePacket.h"

// Asks for the aeroplane role data (and the tasks); the last start request after login. Answered by pd 2004.
class FeiJiGetRoleDataPacket : public BasePacket {
public:
    static constexpr int kPktId = 2016;
    FeiJiGetRoleDataPacket() { pktId = kPktId; }
};

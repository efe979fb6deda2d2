#pragma once

#include "core/BasePacket.h"

// The aeroplane mini-game role-data request.
class FeiJiGetRoleDataPacket : public BasePacket {
public:
    FeiJiGetRoleDataPacket() { pktId = 2016; }
};

/*
 * Declares packet 1, whose name and template the sender sets before GetData reads them.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/BasePacket.h"

// The role-naming request.
class CreateRolePacket : public BasePacket {
public:
    CreateRolePacket() { pktId = 1; }
    nlohmann::ordered_json GetData() override;

    std::string userName;
    int32_t templateId = 1;
};

#pragma once
#include <cstdint>
#include <string>

#include "core/BasePacket.h"
#include "core/Opcodes.h"

// Request 251: a new role name for 100 diamonds; the server answers with pd 1002.
class ChangeRoleNamePacket : public BasePacket {
public:
    static constexpr int REQUEST_CHANGE_ROLENAME = Opcodes::REQUEST_CHANGE_ROLENAME;

    ChangeRoleNamePacket() { pktId = REQUEST_CHANGE_ROLENAME; }
    nlohmann::ordered_json GetData() override;

    std::string roleName;
};

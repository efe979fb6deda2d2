/*
 * Adds roleName, exactly as set, to the base packet's fields.
 */
#include "hub/role/ChangeRoleNamePacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ChangeRoleNamePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["roleName"] = roleName;
    return data;
}

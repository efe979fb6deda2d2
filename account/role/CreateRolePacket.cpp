/*
 * Appends the role's name and template id to the base packet's JSON.
 */
#include "account/role/CreateRolePacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json CreateRolePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["userName"] = userName;
    data["templateId"] = templateId;
    return data;
}

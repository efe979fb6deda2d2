/*
 * Adds the target and the action to the base packet's fields.
 */
#include "pvp/arena/model/JjcPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json JjcPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["roleId"] = roleId;
    data["operate"] = operate;
    return data;
}

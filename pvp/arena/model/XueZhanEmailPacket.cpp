/*
 * Adds the operation and the mail id to the base packet's JSON.
 */
#include "pvp/arena/model/XueZhanEmailPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json XueZhanEmailPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    return data;
}

/*
 * Adds the operation and the zone state to the base packet's JSON.
 */
#include "pvp/arena/model/XueZhanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json XueZhanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["nowState"] = nowState;
    return data;
}

/*
 * Adds the operation, the bout index and the round to the base packet's JSON.
 */
#include "pvp/arena/model/XueZhanQuanMingPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json XueZhanQuanMingPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["index"] = index;
    data["rank"] = rank;
    return data;
}

/*
 * Writes the action and its arguments after the base packet's own fields, in this order.
 */
#include "pvp/arena/model/XueZhanBiWuPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json XueZhanBiWuPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["index"] = index;
    data["rank"] = rank;
    data["rmb"] = rmb;
    data["roleId"] = roleId;
    return data;
}

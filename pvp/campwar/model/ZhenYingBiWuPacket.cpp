/*
 * Writes the request's four fields after the base packet's own, in this order, for every operate.
 */
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ZhenYingBiWuPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["rank"] = rank;
    data["rmb"] = rmb;
    data["roleId"] = roleId;
    return data;
}

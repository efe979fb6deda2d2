/*
 * Adds the operation, node position and parameter to the data that BasePacket builds.
 */
#include "expedition/maze/YuanZhengPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json YuanZhengPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["pos"] = pos;
    data["param"] = param;
    return data;
}

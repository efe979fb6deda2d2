/*
 * Adds the chosen operation to the JSON the base packet builds.
 */
#include "expedition/tower/WuJingPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json WuJingPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    return data;
}

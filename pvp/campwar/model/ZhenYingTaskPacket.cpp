/*
 * Writes operate and id after the base packet's own fields, in that order.
 */
#include "pvp/campwar/model/ZhenYingTaskPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json ZhenYingTaskPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    return data;
}

/*
 * Extends the base packet's JSON with the operation and then the id.
 */
#include "shop/activity/jizi/JiZiPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json JiZiPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    return data;
}

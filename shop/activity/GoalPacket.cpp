/*
 * Appends the goal id, then the operation, to the base packet's data.
 */
#include "shop/activity/GoalPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json GoalPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    data["operate"] = operate;
    return data;
}

/*
 * Appends the three pill fields to the base packet's data, in this order.
 */
#include "herocraft/pills/HeroDanYaoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroDanYaoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["itemId"] = itemId;
    data["num"] = num;
    return data;
}

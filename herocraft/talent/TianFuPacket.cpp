/*
 * Adds the talent id and operation after the fields BasePacket writes.
 */
#include "herocraft/talent/TianFuPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json TianFuPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    data["operate"] = operate;
    return data;
}

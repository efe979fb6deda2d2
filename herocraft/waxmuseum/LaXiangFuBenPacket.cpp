/*
 * Adds the four request fields, unused zeros included, to the JSON built by the base packet.
 */
#include "herocraft/waxmuseum/LaXiangFuBenPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json LaXiangFuBenPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["difficulty"] = difficulty;
    data["operate"] = operate;
    data["level"] = level;
    data["taskId"] = taskId;
    return data;
}

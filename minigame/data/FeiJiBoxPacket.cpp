/*
 * Adds the distance to the base fields, widened to double without rounding.
 */
#include "minigame/data/FeiJiBoxPacket.h"

#include <cmath>

#include <nlohmann/json.hpp>

nlohmann::ordered_json FeiJiBoxPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["distance"] = double(distance);
    return data;
}

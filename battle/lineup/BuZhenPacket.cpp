/*
 * Adds the four line-up fields to the JSON object that the base packet builds.
 */
#include "battle/lineup/BuZhenPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json BuZhenPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["pos"] = pos;
    data["heroIndex"] = heroIndex;
    data["id"] = id;
    return data;
}

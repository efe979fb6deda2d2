/*
 * Builds the request body by adding three fields to the JSON from BasePacket::GetData.
 */
#include "campaign/level/LevelUpPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json LevelUpPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["recordId"] = recordId;
    data["num"] = num;
    data["templateId"] = templateId;
    return data;
}

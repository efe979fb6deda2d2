/*
 * Adds the sweep's fields to the object that BasePacket::GetData has already filled.
 */
#include "campaign/level/SaoDangPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json SaoDangPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["levelType"] = levelType;
    data["levelId"] = levelId;
    data["num"] = num;
    return data;
}

/*
 * Adds the gift code to the fields the base packet supplies.
 */
#include "hub/settings/JiHuoMaPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json JiHuoMaPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["code"] = code;
    return data;
}

/*
 * Adds the hero, operation and equipment index to the base packet's JSON, with level fixed at 0.
 */
#include "herocraft/growth/GrowthEquipOffPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json GrowthEquipOffPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["operate"] = operate;
    data["equipIndex"] = equipIndex;
    data["level"] = 0;
    return data;
}

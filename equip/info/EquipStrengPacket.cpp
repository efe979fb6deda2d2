/*
 * Appends the piece, its wearer and the level count to the base packet's fields.
 */
#include "equip/info/EquipStrengPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipStrengPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["equipIndex"] = equipIndex;
    data["heroIndex"] = heroIndex;
    data["level"] = level;
    return data;
}

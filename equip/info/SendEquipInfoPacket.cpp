/*
 * Appends the wearer and the piece, in that order, to the base packet's fields.
 */
#include "equip/info/SendEquipInfoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json SendEquipInfoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["equipIndex"] = equipIndex;
    return data;
}

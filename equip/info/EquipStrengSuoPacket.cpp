/*
 * Appends the piece and its wearer to the base fields, without a wanted lock state.
 */
#include "equip/info/EquipStrengSuoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipStrengSuoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["equipIndex"] = equipIndex;
    data["heroIndex"] = heroIndex;
    return data;
}

/*
 * Appends the piece and its wearer to the base fields; no lock state is sent.
 */
#include "equip/info/EquipSuoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipSuoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["equipIndex"] = equipIndex;
    data["heroIndex"] = heroIndex;
    return data;
}

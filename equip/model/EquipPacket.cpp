/*
 * Appends template, piece index and level to the fields the base packet supplies.
 */
#include "equip/model/EquipPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["templateId"] = templateId;
    data["equipIndex"] = equipIndex;
    data["level"] = level;
    return data;
}

/*
 * Appends the wanted template and the two pieces given up to the base packet's fields.
 */
#include "equip/model/EquipDuiHuanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipDuiHuanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["targetId"] = targetId;
    data["equipIndex1"] = equipIndex1;
    data["equipIndex2"] = equipIndex2;
    return data;
}

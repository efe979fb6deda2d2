/*
 * Copies the list into an array created beforehand, so an empty one goes out as [].
 */
#include "equip/model/EquipRongLianPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipRongLianPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["equips"] = nlohmann::ordered_json::array();
    for (int32_t v : equips) data["equips"].push_back(v);
    return data;
}

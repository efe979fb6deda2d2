/*
 * Sends the list as it stands, so keeping to 100 entries is up to the caller.
 */
#include "equip/model/EquipYiJianSuoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipYiJianSuoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["equips"] = nlohmann::ordered_json::array();
    for (int32_t v : equips) data["equips"].push_back(v);
    return data;
}

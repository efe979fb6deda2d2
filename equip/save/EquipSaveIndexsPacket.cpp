/*
 * Writes the indexes in the sequence they are held, since that sequence is the display order.
 */
#include "equip/save/EquipSaveIndexsPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipSaveIndexsPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["indexs"] = nlohmann::ordered_json::array();
    for (int32_t v : indexs) data["indexs"].push_back(v);
    return data;
}

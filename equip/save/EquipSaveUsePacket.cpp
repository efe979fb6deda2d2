/*
 * Adds the hero and the configuration to wear to the base fields.
 */
#include "equip/save/EquipSaveUsePacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipSaveUsePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["pageIndex"] = pageIndex;
    return data;
}

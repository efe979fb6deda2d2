/*
 * Adds the four refining fields to the base packet's JSON, whose ordered type keeps their
 * insertion order.
 */
#include "equip/xilian/EquipXiLianPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipXiLianPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["equipIndex"] = equipIndex;
    data["heroIndex"] = heroIndex;
    data["operate"] = operate;
    data["xilianIndex"] = xilianIndex;
    return data;
}

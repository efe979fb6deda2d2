/*
 * Adds operation, configuration index, hero index and page name after the base fields, in that
 * order.
 */
#include "equip/save/EquipSaveHeroPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipSaveHeroPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["index"] = index;
    data["heroIndex"] = heroIndex;
    data["pageName"] = pageName;
    return data;
}

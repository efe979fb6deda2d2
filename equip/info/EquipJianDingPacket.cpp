#include "equip/info/EquipJianDingPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipJianDingPacket::GetData() {
    // Appraisal answers come fast; the waiting indicator would only flicker.
    showWaitingPanel = false;
    nlohmann::ordered_json data = BasePacket::GetData();
    data["wareType"] = wareType;
    data["operate"] = operate;
    return data;
}

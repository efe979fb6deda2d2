/*
 * Clears the waiting-panel flag at the moment the request is built, then adds slot kind and
 * operation.
 */
#include "equip/model/EquipJianDingPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json EquipJianDingPacket::GetData() {
    showWaitingPanel = false;
    nlohmann::ordered_json data = BasePacket::GetData();
    data["wareType"] = wareType;
    data["operate"] = operate;
    return data;
}

/*
 * Adds the target and two parallel lists to the base packet's data: itemNums[i] belongs to
 * itemIds[i].
 */
#include "herocraft/growth/UseExpItemPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json UseExpItemPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["targetIndex"] = targetIndex;
    data["itemIds"] = itemIds;
    data["itemNums"] = itemNums;
    return data;
}

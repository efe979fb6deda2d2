/*
 * Adds the hero index, the operation and the piece indices to the JSON that BasePacket starts.
 */
#include "equip/yijian/HeroYiJianEquipPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroYiJianEquipPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["operate"] = operate;
    // Created up front so that an empty list is still sent as an empty array.
    data["equipIndexs"] = nlohmann::ordered_json::array();
    for (int32_t v : equipIndexs) data["equipIndexs"].push_back(v);
    return data;
}

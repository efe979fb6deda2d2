/*
 * Adds the part to upgrade and the free flag to the base fields.
 */
#include "minigame/data/FeiJiLevelUpPacket.h"


#include <nlohmann/json.hpp>

nlohmann::ordered_json FeiJiLevelUpPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["att"] = att;
    data["free"] = free;
    return data;
}

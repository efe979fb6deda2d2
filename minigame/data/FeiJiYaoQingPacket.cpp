/*
 * Adds the invitation count to the fields the base packet writes.
 */
#include "minigame/data/FeiJiYaoQingPacket.h"


#include <nlohmann/json.hpp>

nlohmann::ordered_json FeiJiYaoQingPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["num"] = num;
    return data;
}

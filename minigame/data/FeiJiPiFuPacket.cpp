/*
 * Adds the chosen skin's id to the fields the base packet writes.
 */
#include "minigame/data/FeiJiPiFuPacket.h"


#include <nlohmann/json.hpp>

nlohmann::ordered_json FeiJiPiFuPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["nowPiFu"] = nowPiFu;
    return data;
}

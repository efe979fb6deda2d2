/*
 * Adds the claimed task's id to the fields the base packet writes.
 */
#include "minigame/data/FeiJiEveryDayTaskPacket.h"


#include <nlohmann/json.hpp>

nlohmann::ordered_json FeiJiEveryDayTaskPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    return data;
}

/*
 * Adds the gold amount to the fields the base packet writes.
 */
#include "minigame/data/FeiJiBattleEatGoldPacket.h"


#include <nlohmann/json.hpp>

nlohmann::ordered_json FeiJiBattleEatGoldPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["gold"] = gold;
    return data;
}

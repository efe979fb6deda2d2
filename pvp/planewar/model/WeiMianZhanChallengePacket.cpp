/*
 * Adds the operation, the numeric id and the enemy's id to the base packet's data.
 */
#include "pvp/planewar/model/WeiMianZhanChallengePacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json WeiMianZhanChallengePacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["id"] = id;
    data["enemyId"] = enemyId;
    return data;
}

/*
 * Adds the four hall fields after the base packet's own data, in the order written here.
 */
#include "hero/growth/HeroTuJianGuanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroTuJianGuanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["id"] = id;
    data["operate"] = operate;
    data["caoId"] = caoId;
    data["heroIndex"] = heroIndex;
    return data;
}

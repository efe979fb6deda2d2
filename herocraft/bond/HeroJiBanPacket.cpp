/*
 * Adds the hero, operation, chosen answer and bond number to the fields BasePacket writes.
 */
#include "herocraft/bond/HeroJiBanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroJiBanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["operate"] = operate;
    data["selectId"] = selectId;
    data["jibanIndex"] = jibanIndex;
    return data;
}

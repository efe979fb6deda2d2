/*
 * Adds the hero, operation, piece and level to the base packet's JSON, in that order, which
 * ordered_json preserves.
 */
#include "hero/equiptab/HeroEquipPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroEquipPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    data["operate"] = operate;
    data["equipIndex"] = equipIndex;
    data["level"] = level;
    return data;
}

/*
 * Adds the chosen heroes' indices to the base packet's JSON.
 */
#include "herocraft/bond/HeroTiQuJiBanPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroTiQuJiBanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["lianhuaHeros"] = lianhuaHeros;
    return data;
}

/*
 * Adds the hero's index after the base packet's fields; ordered_json keeps that order.
 */
#include "hero/model/HeroSuoPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json HeroSuoPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["heroIndex"] = heroIndex;
    return data;
}

/*
 * Appends operate and then fbType to the base fields; ordered_json keeps that order.
 */
#include "campaign/dungeon/FuBenHuoDongPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json FuBenHuoDongPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["fbType"] = fbType;
    return data;
}

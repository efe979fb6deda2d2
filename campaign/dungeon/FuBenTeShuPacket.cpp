/*
 * Appends fbType before operate, the reverse of FuBenHuoDongPacket; ordered_json keeps that order.
 */
#include "campaign/dungeon/FuBenTeShuPacket.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json FuBenTeShuPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["fbType"] = fbType;
    data["operate"] = operate;
    return data;
}

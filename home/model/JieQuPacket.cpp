/*
 * Writes the street request's fields after the base packet's own and sends it through GameMain,
 * silently dropping it when no instance exists.
 */
#include "home/model/JieQuPacket.h"

#include <nlohmann/json.hpp>

#include "core/GameMain.h"

nlohmann::ordered_json JieQuPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["jieIndex"] = jieIndex;
    data["quIndex"] = quIndex;
    data["quName"] = quName;
    data["pos"] = pos;
    data["buyType"] = buyType;
    return data;
}

void JieQuPacket::Send() {
    if (GameMain::instance) GameMain::instance->Send(*this);
}

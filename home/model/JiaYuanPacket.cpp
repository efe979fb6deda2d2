/*
 * Writes the request's fields as JSON on top of what the base packet supplies and hands the packet
 * to the game session; without a GameMain instance, Send does nothing.
 */
#include "home/model/JiaYuanPacket.h"

#include <nlohmann/json.hpp>

#include "core/GameMain.h"

nlohmann::ordered_json JiaYuanPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["buildType"] = buildType;
    data["param"] = param;
    data["pos"] = pos;
    data["cwName"] = cwName;
    data["index"] = index;
    data["x"] = x;
    data["y"] = y;
    data["r"] = r;
    return data;
}

void JiaYuanPacket::Send() {
    if (GameMain::instance) GameMain::instance->Send(*this);
}

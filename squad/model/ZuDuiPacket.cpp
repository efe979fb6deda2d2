/*
 * Writes the three squad management fields over the base data and sends them, doing nothing
 * without a game instance. The text is moved along, not copied again.
 */
#include "squad/model/ZuDuiPacket.h"

#include <nlohmann/json.hpp>

#include "core/GameMain.h"

nlohmann::ordered_json ZuDuiPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["param"] = param;
    data["paramString"] = paramString;
    return data;
}

void ZuDuiPacket::Send(int op, int p, std::string s) {
    ZuDuiPacket pkt(op, p, std::move(s));
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

/*
 * Packs an operate code and a main hero's template id on top of the base packet's data. Send drops
 * the request silently when no game instance exists.
 */
#include "squad/assist/ZuZhanTaskPacket.h"

#include <nlohmann/json.hpp>

#include "core/GameMain.h"

nlohmann::ordered_json ZuZhanTaskPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["heroTemplateId"] = heroTemplateId;
    return data;
}

void ZuZhanTaskPacket::Send(int op, int templateId) {
    ZuZhanTaskPacket pkt;
    pkt.operate = op;
    pkt.heroTemplateId = templateId;
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

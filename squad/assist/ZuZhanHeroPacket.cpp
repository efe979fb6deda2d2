/*
 * Builds the request for one assist slot and sends it through the running game; Send fills a local
 * packet, and GetData adds its four fields to what the base packet supplies. Without a game
 * instance nothing goes out.
 */
#include "squad/assist/ZuZhanHeroPacket.h"

#include <nlohmann/json.hpp>

#include "core/GameMain.h"

nlohmann::ordered_json ZuZhanHeroPacket::GetData() {
    nlohmann::ordered_json data = BasePacket::GetData();
    data["operate"] = operate;
    data["zuzhanId"] = zuzhanId;
    data["pos"] = pos;
    data["heroIndex"] = heroIndex;
    return data;
}

void ZuZhanHeroPacket::Send(int op, int zuzhanId, int pos, int heroIndex) {
    ZuZhanHeroPacket pkt;
    pkt.operate = op;
    pkt.zuzhanId = zuzhanId;
    pkt.pos = pos;
    pkt.heroIndex = heroIndex;
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

/*
 * Reads the weekend run's messages, derives the draft's answer code and sends the session's
 * opening requests.
 */
#include "pvp/battlefield/model/ZhanChangModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MsgReader.h"
#include "pvp/battlefield/model/ZhanChangPackets.h"
#include "ui/widgets/ScreenKit.h"

void ZhanChangModel::Update(const nlohmann::json& msg) {
    ZhanChangModel fresh = *this;
    fresh.ReadShared(msg, nullptr);
    fresh.challengeTime = MsgReader(msg).Int32("b");
    *this = std::move(fresh);
}

int32_t ZhanChangModel::ChuShiOperate() const {
    // None held gives 101 and two give 103; the cap at six keeps the code at or below 107,
    // CHUSHI_7.
    const int32_t held = int32_t(std::min<size_t>(heros.size(), 6));
    return ZhanChangState::CHUSHI_1 + held;
}

void ZhanChangModel::SendStart(DataPool& pool) {
    // A hook that isn't set counts as no progress or no rebirth. Level 1600 without a rebirth
    // sends only the event copy's request; 1601 sends both.
    const int progress = pool.hooks.guajiLevel ? pool.hooks.guajiLevel() : 0;
    const bool reborn = pool.hooks.zhuanshen && pool.hooks.zhuanshen() >= 1;
    const int serverId = GameMain::instance ? GameMain::instance->serverVo.serverId : 0;
    if (progress > 1600 || reborn) {
        ZhanChangDataPacket field;
        field.serverId = serverId;
        ScreenKit::Send(field);
    }
    KuangYeZhanChangDataPacket copy;
    copy.serverId = serverId;
    ScreenKit::Send(copy);
}

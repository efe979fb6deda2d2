#include "pvp/battlefield/model/ZhanChangModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"
#include "pvp/battlefield/model/ZhanChangPackets.h"

void ZhanChangModel::Update(const nlohmann::json& msg) {
    ZhanChangModel fresh = *this;
    fresh.ReadShared(msg, nullptr);
    fresh.challengeTime = MsgReader(msg).Int32("b");
    *this = std::move(fresh);
}

int32_t ZhanChangModel::ChuShiOperate() const {
    const int32_t held = int32_t(std::min<size_t>(heros.size(), 6));
    return ZhanChangState::CHUSHI_1 + held;
}

/*
 * Stores the world boss push only after all three reads succeed, capping the level at kMaxLevel:
 * 400 is kept as 350.
 */
#include "campaign/boss/BossModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/MsgReader.h"

void BossModel::UpdateBossData(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int64_t attack = r.Int64("bossAttackTime");
    const int32_t lv = r.Int32("level");
    const int64_t hp = r.Int64("nowHp");
    bossAttackTime = attack;
    level = std::min(lv, kMaxLevel);
    nowHp = hp;
}

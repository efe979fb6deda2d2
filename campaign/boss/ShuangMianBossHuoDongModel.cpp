/*
 * Stores the event's dates and day with a constant full HP, and adds the second damage figure to
 * the own-data push, which the base class reads through ReadMore.
 */
#include "campaign/boss/ShuangMianBossHuoDongModel.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void ShuangMianBossHuoDongModel::UpdateBossData(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int64_t start = r.Int64("startTime");
    const int64_t end = r.Int64("endTime");
    const int32_t d = r.Int32("day");
    startTime = start;
    endTime = end;
    day = d;
    nowHp = kFullHp;
    initHp = kFullHp;
}

void ShuangMianBossHuoDongModel::ReadMore(const nlohmann::json& msg) {
    nowBossDamage2 = MsgReader(msg).Int64("nowBossDamage2");
}

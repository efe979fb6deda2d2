/*
 * Reads the event's times and HP into locals first, so the members change only after the last
 * field has been read.
 */
#include "campaign/boss/BossHuoDongModel.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

void BossHuoDongModel::UpdateBossData(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int64_t start = r.Int64("startTime");
    const int64_t end = r.Int64("endTime");
    const int64_t now = r.Int64("nowHp");
    const int64_t init = r.Int64("initHp");
    startTime = start;
    endTime = end;
    nowHp = now;
    initHp = init;
}

/*
 * Reads one goal from the message into a copy, derives its claimable flag, and commits the copy
 * only when all four keys were read.
 */
#include "shop/activity/Active15Vo.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "shop/activity/GoalProgress.h"
#include "startup/config/StaticActive15Pool.h"

bool Active15Vo::Update(const nlohmann::json& goal, int32_t day, const StaticActive15Pool* table) {
    Active15Vo next = *this;
    if (!plat::GetInt32(goal, "id", next.id) || !plat::GetInt32(goal, "num", next.num) ||
        !plat::GetInt32(goal, "param", next.param) || !plat::GetBool(goal, "hadGetReward", next.hadGetReward))
        return false;
    // The day arrives uncapped, so from day 16 a goal with a table row gets no tip, even when
    // reached.
    if (const StaticActive15Vo* row = table ? table->GetStaticDataVo(next.id) : nullptr)
        next.tip = day <= 15 && day >= row->openDay && !next.hadGetReward &&
                   GoalProgress::Of(row->activeType, next.num, next.param) >= row->targetNum;
    *this = next;
    return true;
}

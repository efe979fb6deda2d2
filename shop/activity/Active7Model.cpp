/*
 * Keeps the 7-day event's window and goals as the server sends them, and works out the event day
 * from the server clock and the static table. Update stores the start, asks OverDay for the day,
 * then has UpdateVo read each goal and derive its tip for that day. The goal list is replaced as a
 * whole.
 */
#include "shop/activity/Active7Model.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "shop/activity/GoalProgress.h"
#include "startup/config/StaticActive7Pool.h"
#include "startup/config/StaticDataPool.h"

namespace {

const StaticActive7Pool* Table() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticActive7Pool.get() : nullptr;
}

} // namespace

Active7Model* Active7Model::Current() {
    DataPool* p = DataPool::instance;
    return p ? p->active7Model.get() : nullptr;
}

// Takes the last row's day as the highest, so the table must stay ordered by openDay.
int32_t Active7Model::DayCount() {
    const StaticActive7Pool* table = Table();
    return table && !table->datapool.empty() ? table->datapool.back().openDay : 0;
}

// Works on a copy so that a failed read leaves `vo` untouched. A goal without a table row keeps
// the tip it came with, which is false for the fresh records Update passes.
bool Active7Model::UpdateVo(Active7Vo& vo, const nlohmann::json& goal, int32_t day) {
    Active7Vo next = vo;
    if (!plat::GetInt32(goal, "id", next.id) || !plat::GetInt32(goal, "num", next.num) ||
        !plat::GetInt32(goal, "param", next.param) || !plat::GetBool(goal, "hadGetReward", next.hadGetReward))
        return false;
    const StaticActive7Pool* table = Table();
    if (const StaticActive7Vo* row = table ? table->GetStaticDataVo(next.id) : nullptr)
        next.tip = day >= row->openDay && !next.hadGetReward &&
                   GoalProgress::Of(row->activeType, next.num, next.param) >= row->targetNum;
    vo = next;
    return true;
}

void Active7Model::Update(const nlohmann::json& msg) {
    if (!msg.is_object()) {
        plat::Log::Error("Active7Model: pd 1083 is not an object; skipped");
        return;
    }
    // The start first: every goal's tip is counted from the new start.
    if (!plat::GetInt64(msg, "startTime", startTime)) plat::Log::Error("Active7Model: pd 1083 without an integer \"startTime\"");
    if (!plat::GetInt32(msg, "nowDay", nowDay)) plat::Log::Error("Active7Model: pd 1083 without an integer \"nowDay\"");
    if (!plat::GetInt64(msg, "endTime", endTime)) plat::Log::Error("Active7Model: pd 1083 without an integer \"endTime\"");
    const nlohmann::json* als = plat::GetArray(msg, "als");
    if (!als) {
        plat::Log::Error("Active7Model: pd 1083 without a list \"als\"; the goals are gone until the next message");
        cells.clear();
        return;
    }
    // One day serves the whole list, and it comes from the clock, not from the `nowDay` just
    // received. The cap in OverDay means a reached, unclaimed goal keeps its tip after the last
    // day.
    const int32_t day = OverDay();
    std::vector<Active7Vo> next;
    for (const nlohmann::json& e : *als) {
        Active7Vo vo;
        if (UpdateVo(vo, e, day)) next.push_back(vo);
        else plat::Log::Error("Active7Model: pd 1083 goal that does not read skipped: " + e.dump());
    }
    cells = std::move(next);
}

// Counts whole days since the start, from 1: 90000000 ms after it gives 90000000 / 86400000 + 1 =
// 2, and one hour before it gives 0 + 1 = 1.
int32_t Active7Model::OverDay() const {
    const StaticActive7Pool* table = Table();
    if (!table || table->datapool.empty() || !DataPool::instance) return 0;
    const int32_t last = table->datapool.back().openDay;
    int64_t since = 0;
    // A start no clock can reach from now (a broken message) is past every day or before the first.
    if (__builtin_sub_overflow(DataPool::instance->GetServerTime(), startTime, &since)) return startTime < 0 ? last : 1;
    // Truncation toward zero: the last day before the start still counts as day 1.
    int64_t day = since / kDayMs + 1;
    // Capped while still 64 bits wide, so a start long past cannot wrap in the cast.
    if (day > last) day = last;
    return int32_t(day);
}

// Points into `cells`, so the result is valid only until the next Update.
const Active7Vo* Active7Model::GetActive(int32_t id) const {
    for (const Active7Vo& vo : cells)
        if (vo.id == id) return &vo;
    return nullptr;
}

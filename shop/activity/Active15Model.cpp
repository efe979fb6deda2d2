/*
 * Turns the event's state message into the model that its panel reads. Update stores the times and
 * the day first, then rebuilds the goal list against the static table, because each goal's tip is
 * derived from that day. Current finds the one model held by the data pool, or null before the
 * pool exists.
 */
#include "shop/activity/Active15Model.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticDataPool.h"

Active15Model* Active15Model::Current() {
    DataPool* p = DataPool::instance;
    return p ? p->active15Model.get() : nullptr;
}

void Active15Model::Update(const nlohmann::json& msg) {
    if (!msg.is_object()) {
        plat::Log::Error("Active15Model: pd 1082 is not an object; skipped");
        return;
    }
    if (!plat::GetInt64(msg, "startTime", startTime)) plat::Log::Error("Active15Model: pd 1082 without an integer \"startTime\"");
    if (!plat::GetInt64(msg, "nowTime", nowTime)) plat::Log::Error("Active15Model: pd 1082 without an integer \"nowTime\"");
    if (!plat::GetInt32(msg, "nowDay", nowDay)) plat::Log::Error("Active15Model: pd 1082 without an integer \"nowDay\"");
    const nlohmann::json* als = plat::GetArray(msg, "als");
    if (!als) {
        plat::Log::Error("Active15Model: pd 1082 without a list \"als\"; the goals are gone until the next message");
        cells.clear();
        return;
    }
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticActive15Pool* table = t ? t->staticActive15Pool.get() : nullptr;
    // The new list is built aside and swapped in whole, so goals missing from the message
    // disappear. With no table the goals are still stored, but their tips stay false.
    std::vector<Active15Vo> next;
    for (const nlohmann::json& e : *als) {
        Active15Vo vo;
        if (vo.Update(e, nowDay, table)) next.push_back(vo);
        else plat::Log::Error("Active15Model: pd 1082 goal that does not read skipped: " + e.dump());
    }
    cells = std::move(next);
}

// The pointer leads into `cells` and dies with the next Update, so don't keep it. If an id occurs
// twice, the first entry wins.
const Active15Vo* Active15Model::GetActive(int32_t id) const {
    for (const Active15Vo& vo : cells)
        if (vo.id == id) return &vo;
    return nullptr;
}

/*
 * Turns message 1128 into the task records, the event day and two parallel lists, where
 * jiziTimes[i] is the used count of exchange row jiziIds[i]. Update reads the day first, because
 * the task records and the stored hint both need it. A field that does not read is logged and the
 * rest of an object message is still taken in.
 */
#include "shop/activity/jizi/JiZiModel.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"

namespace {

void ReadInts(const nlohmann::json& msg, const char* key, std::vector<int32_t>& out) {
    // Cleared before the lookup, so a missing list cannot leave the last message's values behind.
    out.clear();
    const nlohmann::json* list = plat::GetArray(msg, key);
    if (!list) {
        plat::Log::Error(std::string("JiZiModel: pd 1128 without a list \"") + key + "\"; read as empty");
        return;
    }
    for (const nlohmann::json& v : *list) {
        if (int32_t n = 0; plat::AsInt32(v, n)) out.push_back(n);
        else plat::Log::Error(std::string("JiZiModel: pd 1128 \"") + key + "\" element that is no 32-bit integer skipped: " + v.dump());
    }
}

} // namespace

JiZiModel* JiZiModel::Current() {
    DataPool* p = DataPool::instance;
    return p ? p->jiziModel.get() : nullptr;
}

void JiZiModel::Update(const nlohmann::json& msg) {
    if (!msg.is_object()) {
        plat::Log::Error("JiZiModel: pd 1128 is not an object; skipped");
        return;
    }
    if (!plat::GetInt64(msg, "startTime", startTime)) plat::Log::Error("JiZiModel: pd 1128 without an integer \"startTime\"");
    if (!plat::GetInt32(msg, "c", nowDay)) plat::Log::Error("JiZiModel: pd 1128 without an integer \"c\"");
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticActive15Pool* table = t ? t->staticJiZiTaskPool.get() : nullptr;
    std::vector<Active15Vo> next;
    if (const nlohmann::json* als = plat::GetArray(msg, "als")) {
        for (const nlohmann::json& e : *als) {
            Active15Vo vo;
            if (vo.Update(e, nowDay, table)) next.push_back(vo);
            else plat::Log::Error("JiZiModel: pd 1128 task that does not read skipped: " + e.dump());
        }
    } else {
        plat::Log::Error("JiZiModel: pd 1128 without a list \"als\"; no task records until the next message");
    }
    cells = std::move(next);
    ReadInts(msg, "a", jiziIds);
    ReadInts(msg, "b", jiziTimes);
    if (jiziIds.size() != jiziTimes.size())
        plat::Log::Error("JiZiModel: pd 1128 \"a\" and \"b\" differ in length; a row without a count counts as unused");
    // Only the first message after construction or a reset reads the store, so a hint dismissed
    // later in the session stays off. This has to follow the read of nowDay, which GetDuiHuanTip
    // compares with.
    if (firstInit) {
        GetDuiHuanTip();
        firstInit = false;
    }
}

// The result points into cells, so it holds only until the next Update or reset.
const Active15Vo* JiZiModel::GetActive(int32_t id) const {
    for (const Active15Vo& vo : cells)
        if (vo.id == id) return &vo;
    return nullptr;
}

std::string JiZiModel::DuiHuanTipKey() {
    const GameMain* g = GameMain::instance;
    if (!g) return "jiziduihuanTip";
    // Login name and server id keep the hints of different accounts on one device apart.
    return g->loginName + std::to_string(g->serverVo.serverId) + "jiziduihuanTip";
}

void JiZiModel::GetDuiHuanTip() {
    const std::string stored = localStorage::getItem(DuiHuanTipKey());
    // With "3" stored, day 3 gives false and day 4 gives true; with nothing stored it is true.
    duihuanTip = stored.empty() || stored != std::to_string(nowDay);
}

int32_t JiZiModel::Remaining(const StaticJiZiDuiHuanVo& row) const {
    for (size_t i = 0; i < jiziIds.size(); ++i) {
        if (jiziIds[i] != row.id) continue;
        // With limit 5, ids {1, 2} and times {2}, row 1 has 5 - 2 = 3 left and row 2, which has no
        // count, has 5.
        return i < jiziTimes.size() ? row.limitTime - jiziTimes[i] : row.limitTime;
    }
    return row.limitTime;
}

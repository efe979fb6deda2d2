/*
 * Keeps the start and end times of the timed activities and answers whether a window is open now.
 * Update copies the times out of message 1084, and the first usable message also makes
 * SendStartPkt ask for the data of two events if they are running. Both that step and DoubleSystem
 * rely on IsOpen, which compares against the server's clock.
 */
#include "shop/activity/ActiveXueJingModel.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "campaign/boss/ShuangMianBossHuoDongPacket.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"

std::function<void()> ActiveXueJingModel::sendJiZiStart;

namespace {

void Read(const nlohmann::json& msg, const char* key, int64_t& field) {
    if (!plat::GetInt64(msg, key, field))
        plat::Log::Error(std::string("ActiveXueJingModel: pd 1084 without an integer \"") + key + "\"; kept its old time");
}

} // namespace

void ActiveXueJingModel::Update(const nlohmann::json& msg) {
    PATCH_HOOK("ActiveXueJingModel.Update", this);
    if (!msg.is_object()) {
        plat::Log::Error("ActiveXueJingModel: pd 1084 is not an object; skipped");
        return;
    }
    // Ties each message key to its field. These keys are expected in every message, so a missing
    // one is logged.
    const std::pair<const char*, int64_t*> always[] = {
        {"startTime", &startTime},
        {"endTime", &endTime},
        {"a", &meirifubenStartTime},   {"b", &meirifubenEndTime},
        {"c", &teshufubenStartTime},   {"d", &teshufubenEndTime},
        {"e", &wujingfubenStartTime},  {"f", &wujingfubenEndTime},
        {"g", &laxiangfubenStartTime}, {"h", &laxiangfubenEndTime},
        {"i", &jjcStartTime},          {"j", &jjcEndTime},
        {"k", &xuezhanjjcStartTime},   {"l", &xuezhanjjcEndTime},
        {"m", &zhuxianfubenStartTime}, {"n", &zhuxianfubenEndTime},
        {"o", &tansuoStartTime},       {"p", &tansuoEndTime},
        {"q", &bosszhanStartTime},     {"r", &bosszhanEndTime},
        {"s", &xiaoyouxiStartTime},    {"t", &xiaoyouxiEndTime},
        {"u", &fubenOpenStartTime},    {"v", &fubenOpenEndTime},
    };
    for (const auto& [key, field] : always) Read(msg, key, *field);
    // An optional pair, announced by its first key. Without "w" both old times stay and nothing is
    // logged; with "w" but no "x" the error is logged for the end. The "y" and "z" pair works the
    // same way.
    if (msg.contains("w")) {
        Read(msg, "w", jiziStartTime);
        Read(msg, "x", jiziEndTime);
    }
    if (msg.contains("y")) {
        Read(msg, "y", shuangmianBossStartTime);
        Read(msg, "z", shuangmianBossEndTime);
    }
    // Must follow the reads above, since SendStartPkt tests the new times. A message rejected as
    // no object does not use up the first run.
    if (firstInit) {
        firstInit = false;
        SendStartPkt();
    }
}

bool ActiveXueJingModel::IsOpen(int64_t start, int64_t end) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return false;
    // Both ends are exclusive: for 1000 to 2000, time 1001 is open, while 1000 and 2000 are
    // closed.
    return start < pool->GetServerTime() && pool->GetServerTime() < end;
}

void ActiveXueJingModel::SendStartPkt() {
    PATCH_HOOK("ActiveXueJingModel.SendStartPkt", this);
    if (IsOpen(jiziStartTime, jiziEndTime) && sendJiZiStart) sendJiZiStart();
    if (IsOpen(shuangmianBossStartTime, shuangmianBossEndTime) && GameMain::instance) {
        ShuangMianBossHuoDongPacket pkt(ShuangMianBossHuoDongPacket::GET_DATA);
        GameMain::instance->Send(pkt);
    }
}

bool ActiveXueJingModel::DoubleSystem(int type) const {
    // The position in this array is the type callers pass: 0 is the meirifuben window, 8 the
    // bosszhan one. Reordering the entries would change the meaning of type.
    const std::pair<int64_t, int64_t> windows[] = {
        {meirifubenStartTime, meirifubenEndTime},   {teshufubenStartTime, teshufubenEndTime},
        {wujingfubenStartTime, wujingfubenEndTime}, {laxiangfubenStartTime, laxiangfubenEndTime},
        {jjcStartTime, jjcEndTime},                 {xuezhanjjcStartTime, xuezhanjjcEndTime},
        {zhuxianfubenStartTime, zhuxianfubenEndTime}, {tansuoStartTime, tansuoEndTime},
        {bosszhanStartTime, bosszhanEndTime},
    };
    // -1 asks whether at least one of the nine windows is open.
    if (type == -1) {
        for (const auto& [s, e] : windows)
            if (IsOpen(s, e)) return true;
        return false;
    }
    // Keeps the index inside the array; the 8 must follow the number of entries.
    if (type < 0 || type > 8) return false;
    return IsOpen(windows[type].first, windows[type].second);
}

/*
 * Takes the server's season messages into the client's state and answers lookups on it. Most
 * updates parse into a local object first and then move it into the member, so that a throw on the
 * way leaves the old state standing. The season message also re-anchors the calendar, since the
 * schedule is kept as millisecond offsets from `day1Time`. Lookups hand out raw pointers that the
 * model's lists own.
 */
#include "pvp/planewar/model/WeiMianZhanModel.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MsgReader.h"
#include "hero/model/HeroVo.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanDataPacket.h"
#include "pvp/planewar/model/WeiMianZhanEmailPacket.h"
#include "pvp/planewar/model/WeiMianZhanRead.h"
#include "ui/text/AITool.h"

namespace {

// 00:00 UTC+8 of the first day of the server clock's UTC+8 month, moved by `deltaMonth`, as
// server-clock ms.
int64_t MonthStart(int64_t nowMs, int deltaMonth) {
    using namespace std::chrono;
    constexpr int64_t zone = 8 * 3600;
    // The zone is added before rounding down to a day, so the month is the one in UTC+8: at 18:00
    // UTC on 31 January it is already 1 February there, and a `deltaMonth` of 1 gives 1 March.
    const sys_days localDay = floor<days>(sys_seconds{seconds(nowMs / 1000 + zone)});
    const year_month_day ymd{localDay};
    // Adding months to a year_month carries into the year, so December plus 1 is January of the
    // next.
    const year_month first = year_month{ymd.year(), ymd.month()} + months(deltaMonth);
    const sys_days start{first / 1};
    // `start` is local midnight counted as if it were UTC; taking the 8 hours off again gives the
    // real instant, 16:00 UTC of the day before.
    return (duration_cast<seconds>(start.time_since_epoch()).count() - zone) * 1000;
}

} // namespace

WeiMianZhanModel::WeiMianZhanModel() = default;
WeiMianZhanModel::~WeiMianZhanModel() = default;

// Offsets are in ms: 1800000000 is 20 days and 20 hours, so evening 1 falls at 20:00 on the 20th,
// counted from the last day of the month before, and evening 6 at 20:00 on the 25th. Any `k`
// outside 1 to 5 gives the last evening.
int64_t WeiMianZhanModel::EveningStart(int k) const {
    switch (k) {
    case 1: return startTime2;
    case 2: return startTime3;
    case 3: return startTime4;
    case 4: return startTime5;
    case 5: return startTime6;
    default: return startTime7;
    }
}

void WeiMianZhanModel::UpdateData(const nlohmann::json& msg) {
    WeiMianZhanData fresh;
    fresh.Update(msg);
    data = std::move(fresh);
    // Has to follow the assignment, because Anchor picks the month from `data.day`.
    Anchor();
}

// From day 26 the season ahead is next month's; until then this month's, whose sign-up is
// bounded only by the selection start.
void WeiMianZhanModel::Anchor() {
    const int64_t now = DataPool::ServerNow();
    if (data.day > 25) {
        baomingStartTime = MonthStart(now, 1);
        day1Time = AITool::GetDay1Tick(1, 8);
    } else {
        baomingStartTime = MonthStart(now, -1);
        day1Time = AITool::GetDay1Tick(0, 8);
    }
}

void WeiMianZhanModel::UpdateBiWu(const nlohmann::json& msg) {
    const MsgReader r(msg);
    const int32_t operate = r.Int32("operate");
    std::vector<WeiMianZhanBiWuVo> read;
    for (const nlohmann::json& e : WeiMianZhanRead::Array(r, "biwuList")) read.emplace_back().Update(e);
    const int32_t newDay = r.Int32("day");
    // Operate 1 replaces the whole list; any other value merges by rank. With ranks 1 and 2 held,
    // a merge of 2 and 3 overwrites record 2 in place, so pointers to it stay valid and see the
    // new bout, and appends 3.
    if (operate == 1) biwuList = {};
    for (WeiMianZhanBiWuVo& b : read) {
        if (WeiMianZhanBiWuVo* old = GetBiWuVo(b.rank)) *old = std::move(b);
        else biwuList.push_back(std::make_shared<WeiMianZhanBiWuVo>(std::move(b)));
    }
    day = newDay;
}

void WeiMianZhanModel::UpdateEmail(const nlohmann::json& msg) { weiMianEmailData.Update(msg); }

void WeiMianZhanModel::UpdateBattle(const nlohmann::json& msg) {
    auto fresh = std::make_shared<WeiMianZhanBattleVo>();
    fresh->Update(msg);
    weiMianBattle = std::move(fresh);
}

void WeiMianZhanModel::UpdateMingRenTang(const nlohmann::json& msg) { mingRenTang.Update(msg); }

void WeiMianZhanModel::UpdateIndexTime(const nlohmann::json& msg) {
    std::vector<int32_t> newIndexs;
    std::vector<int64_t> newTimes;
    for (const nlohmann::json& e : WeiMianZhanRead::Array(MsgReader(msg), "logs")) {
        const MsgReader r(e);
        newIndexs.push_back(r.Int32("a"));
        newTimes.push_back(r.Int64("b"));
    }
    // The two lists are parallel: position i in both comes from the same entry.
    indexs = std::move(newIndexs);
    times = std::move(newTimes);
}

void WeiMianZhanModel::UpdateLogs(const nlohmann::json& msg) {
    std::vector<std::shared_ptr<WeiMianZhanJiFenLogVo>> fresh;
    for (const nlohmann::json& e : WeiMianZhanRead::Array(MsgReader(msg), "a")) {
        auto log = std::make_shared<WeiMianZhanJiFenLogVo>();
        log->Update(e);
        fresh.push_back(std::move(log));
    }
    logs = std::move(fresh);
}

WeiMianZhanBiWuVo* WeiMianZhanModel::GetBiWuVo(int32_t rank) const {
    for (const auto& b : biwuList)
        if (b->rank == rank) return b.get();
    return nullptr;
}

WeiMianZhanBiWuVo* WeiMianZhanModel::GetBiWuVoOf(const std::string& roleId) const {
    if (roleId.empty()) return nullptr; // an empty side is a bye, never the player
    for (const auto& b : biwuList)
        if (b->roleId1 == roleId || b->roleId2 == roleId) return b.get();
    return nullptr;
}

WeiMianZhanRoleVo* WeiMianZhanModel::GetLogRoleVo(int32_t day, int32_t nandu, int32_t camp) const {
    for (const auto& log : logs) {
        if (log->day != day) continue;
        const auto& list = camp == 1 ? log->camp1 : log->camp2;
        // `nandu` counts from 1, so difficulty 1 is list[0]. Testing for values below 1 first
        // keeps a negative number from becoming a huge size_t. Any `camp` other than 1 reads
        // camp2.
        if (nandu < 1 || size_t(nandu) > list.size()) return nullptr;
        return list[size_t(nandu - 1)].get();
    }
    return nullptr;
}

void WeiMianZhanModel::SendStart() {
    GameMain* gm = GameMain::instance;
    if (!gm) return;
    WeiMianZhanDataPacket state;
    gm->Send(state);
    WeiMianZhanBiWuPacket bouts;
    bouts.operate = WeiMianZhanBiWuPacket::GETALLDATA;
    gm->Send(bouts);
    WeiMianZhanEmailPacket mails;
    mails.operate = WeiMianZhanEmailPacket::GETALLDATA;
    gm->Send(mails);
}

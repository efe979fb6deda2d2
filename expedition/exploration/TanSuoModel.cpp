/*
 * Holds the exploration squads as the server last sent them and computes what they earn. Update
 * applies a message, and screens then reach the squads through Current and GetVo.
 * TanSuoRates::Current gathers the rates from tables, talents and events, while FullYield and
 * RunningYield work from their arguments alone, so a preview can use any power.
 */
#include "expedition/exploration/TanSuoModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "herocraft/talent/TianFuModel.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "shop/activity/DoubleSystem.h"
#include "shop/activity/LaoQuVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTanSuoPool.h"

namespace {

constexpr int kDoubleTanSuo = 7;

// The server's products are single-precision; a floor of one that no integer holds is clamped.
int64_t Floor(float v) {
    // Written as a negated comparison so that NaN also lands here and gives 0, since casting NaN
    // to an integer is undefined.
    if (!(v > -9.0e18f)) return 0;
    if (v > 9.0e18f) return INT64_MAX;
    return static_cast<int64_t>(std::floor(v));
}

// One element that is no 32-bit integer rejects the whole list through Fail, so a shortened list
// is never returned.
std::vector<int32_t> IntList(const nlohmann::json& msg, const char* key) {
    const nlohmann::json* list = plat::GetArray(msg, key);
    if (!list) MsgReader::Fail(key, "a list of integers");
    std::vector<int32_t> out;
    for (const nlohmann::json& v : *list) {
        int32_t n = 0;
        if (!plat::AsInt32(v, n)) MsgReader::Fail(key, "a list of integers");
        out.push_back(n);
    }
    return out;
}

} // namespace

TanSuoRates TanSuoRates::Current() {
    TanSuoRates r;
    const DataPool* pool = DataPool::instance;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (const StaticTanSuoVo* row = tables && tables->staticTanSuoPool ? tables->staticTanSuoPool->GetStaticDataVo() : nullptr) {
        r.exp = row->exp;
        r.gold = row->gold;
    }
    // Without a talent model the percent stays 0, which makes the gold bonus factor exactly 1.
    if (pool && pool->tianfuModel) r.talentPercent = pool->tianfuModel->tansuo_jinbi_percent;
    r.addExp = LaoQuVo::AddExp();
    r.doubled = DoubleSystem::IsOpen(kDoubleTanSuo);
    return r;
}

void TanSuoModel::Update(const nlohmann::json& msg) {
    // Everything is read before anything changes, so a message that does not read leaves the
    // squads as they were.
    const MsgReader r(msg);
    const nlohmann::json* als = plat::GetArray(msg, "als");
    if (!als) MsgReader::Fail("als", "a list");
    std::string newReward = r.String("reward");
    const int32_t newExp = r.Int32("exp");
    std::vector<int32_t> newHeroes = IntList(msg, "heroIndexs");

    reward = std::move(newReward);
    exp = newExp;
    for (const nlohmann::json& e : *als) {
        TanSuoVo read;
        if (!read.Update(e)) {
            plat::Log::Error("pd 1091: a squad that does not read skipped: " + e.dump());
            continue;
        }
        if (read.id < 1 || read.id > 3)
            plat::Log::Error("pd 1091: squad " + std::to_string(read.id) + " is none of the three; kept, not drawn");
        // A known squad is overwritten in place and a new one appended; squads the message leaves
        // out stay as they were. Appending can move the cells, so a pointer from GetVo must not be
        // kept across an Update.
        if (TanSuoVo* vo = GetVo(read.id))
            *vo = std::move(read);
        else
            cells.push_back(std::move(read));
    }
    heroIndexs = std::move(newHeroes);
}

TanSuoVo* TanSuoModel::GetVo(int32_t id) {
    auto it = std::find_if(cells.begin(), cells.end(), [id](const TanSuoVo& v) { return v.id == id; });
    return it == cells.end() ? nullptr : &*it;
}

// The cast is harmless because the other overload reads the cells without changing them.
const TanSuoVo* TanSuoModel::GetVo(int32_t id) const { return const_cast<TanSuoModel*>(this)->GetVo(id); }

bool TanSuoModel::HaveHero(int32_t heroIndex) const {
    return std::any_of(cells.begin(), cells.end(), [heroIndex](const TanSuoVo& v) {
        return std::find(v.heroIndexs.begin(), v.heroIndexs.end(), heroIndex) != v.heroIndexs.end();
    });
}

TanSuoModel* TanSuoModel::Current() { return DataPool::instance ? DataPool::instance->tansuoModel.get() : nullptr; }

TanSuoYield TanSuoModel::FullYield(const TanSuoRates& r, int64_t p) {
    const float power = static_cast<float>(p);
    const float bonus = 1.0f + static_cast<float>(r.talentPercent) / 100.0f;
    // With a rate of 0.5 for both, power 1000 and a talent of 50 percent, this gives 0.5 * 12 *
    // 1000 = 6000 experience and 6000 * 1.5 = 9000 gold. The double event applies after rounding
    // down.
    TanSuoYield y{Floor(r.exp * 12.0f * power), Floor(r.gold * 12.0f * power * bonus)};
    if (r.doubled) y = {y.exp * 2, y.gold * 2};
    return y;
}

TanSuoYield TanSuoModel::RunningYield(const TanSuoRates& r, int64_t p, int64_t minutes) {
    const float power = static_cast<float>(p);
    const float m = static_cast<float>(minutes);
    const float bonus = 1.0f + static_cast<float>(r.talentPercent) / 100.0f;
    const int64_t e = Floor(r.exp * m / 60.0f * power);
    const int64_t g = Floor(r.gold * m / 60.0f * power * bonus);
    // The experience bonus works on the already rounded amount and is rounded down again. A rate
    // of 0.5 over 30 minutes at power 1000 gives 250, and a 50 percent bonus makes it 375.
    // Negative minutes, from a start time ahead of the clock, end as 0.
    const float shown = (1.0f + static_cast<float>(r.addExp) / 100.0f) * static_cast<float>(std::max<int64_t>(e, 0));
    TanSuoYield y{Floor(shown), std::max<int64_t>(g, 0)};
    if (r.doubled) y = {y.exp * 2, y.gold * 2};
    return y;
}

TanSuoYield TanSuoModel::Yield(const TanSuoRates& r, const TanSuoVo& vo, int64_t now) {
    if (vo.Over(now)) return FullYield(r, vo.zhanli);
    // Times are in milliseconds and the division drops the unfinished minute: 90000 ms away counts
    // as 1 minute.
    return RunningYield(r, vo.zhanli, (now - vo.startTime) / 60000);
}

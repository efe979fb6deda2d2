/*
 * Holds the last daily dungeon message and answers what is open today and how much of it is left.
 * Update replaces the whole state at once; the getters by type turn a number from 1 to 6 into the
 * matching named field. OpenTypeByWeek reads the weekday code alone, while IsOpen and the totals
 * for today also honour the all-open window.
 */
#include "campaign/dungeon/FubenHuoDongModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

#include "campaign/dungeon/DailyHooks.h"
#include "core/MsgReader.h"

void FubenHuoDongModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    // Filled as a local copy, so a read that throws midway never reaches the assignment and the
    // old state stays whole.
    FubenHuoDongModel m;
    m.week = r.Int32("week");
    m.xuejingshiLevel = r.Int32("xuejingshiLevel");
    m.xuejingshiTimes = r.Int32("xuejingshiTimes");
    m.buyxuejingshiTimes = r.Int32("buyxuejingshiTimes");
    m.yaocaiLevel = r.Int32("yaocaiLevel");
    m.yaocaiTimes = r.Int32("yaocaiTimes");
    m.buyyaocaiTimes = r.Int32("buyyaocaiTimes");
    m.zuanshiLevel = r.Int32("zuanshiLevel");
    m.zuanshiTimes = r.Int32("zuanshiTimes");
    m.buyzuanshiTimes = r.Int32("buyzuanshiTimes");
    m.jibanLevel = r.Int32("jibanLevel");
    m.jibanTimes = r.Int32("jibanTimes");
    m.buyjibanTimes = r.Int32("buyjibanTimes");
    m.expLevel = r.Int32("expLevel");
    m.expTimes = r.Int32("expTimes");
    m.buyexpTimes = r.Int32("buyexpTimes");
    m.jinbiLevel = r.Int32("jinbiLevel");
    m.jinbiTimes = r.Int32("jinbiTimes");
    m.buyjinbiTimes = r.Int32("buyjinbiTimes");
    *this = m;
}

// This numbering is shared by the three getters and must stay the same in each, or a row would mix
// the counts of two dungeons.
int32_t FubenHuoDongModel::GetLevelByType(int type) const {
    switch (type) {
    case 1: return jinbiLevel;
    case 2: return expLevel;
    case 3: return jibanLevel;
    case 4: return zuanshiLevel;
    case 5: return yaocaiLevel;
    case 6: return xuejingshiLevel;
    default: return 0;
    }
}

int32_t FubenHuoDongModel::GetTimeByType(int type) const {
    switch (type) {
    case 1: return jinbiTimes;
    case 2: return expTimes;
    case 3: return jibanTimes;
    case 4: return zuanshiTimes;
    case 5: return yaocaiTimes;
    case 6: return xuejingshiTimes;
    default: return 0;
    }
}

int32_t FubenHuoDongModel::GetBuyTimeByType(int type) const {
    switch (type) {
    case 1: return buyjinbiTimes;
    case 2: return buyexpTimes;
    case 3: return buyjibanTimes;
    case 4: return buyzuanshiTimes;
    case 5: return buyyaocaiTimes;
    case 6: return buyxuejingshiTimes;
    default: return 0;
    }
}

// Code 4 opens type 3. Callers must keep 0 and -1 apart, since they mean opposite things.
int FubenHuoDongModel::OpenTypeByWeek() const {
    if (week == 1) return 0;
    if (week >= 2 && week <= 7) return week - 1;
    return -1;
}

bool FubenHuoDongModel::IsOpen(int type) const {
    const int open = OpenTypeByWeek();
    return open == 0 || (open > 0 && open == type) || DailyHooks::InFubenOpenWindow();
}

// Defining the template here is enough because its callers, GetTodayTime and GetTodayLevel, are in
// this file.
template <class F>
int32_t FubenHuoDongModel::Today(F field) const {
    // Added in 64 bits and held at the ends of int32: five 32-bit counts may not fit one.
    int64_t wide = 0;
    for (int t = 1; t <= kTypeCount; ++t) wide += field(t);
    // Six counts of 1,000,000,000 add up to 6,000,000,000 and are held at 2,147,483,647.
    const int32_t sum = int32_t(std::clamp<int64_t>(wide, INT32_MIN, INT32_MAX));
    // The all-open window counts every dungeon whatever the weekday says.
    if (DailyHooks::InFubenOpenWindow()) return sum;
    const int open = OpenTypeByWeek();
    if (open == 0) return sum;
    // On code 4 this is the count of type 3 alone.
    return open > 0 ? field(open) : 0;
}

int32_t FubenHuoDongModel::GetTodayTime() const {
    return Today([this](int t) { return GetTimeByType(t); });
}

int32_t FubenHuoDongModel::GetTodayLevel() const {
    return Today([this](int t) { return GetLevelByType(t); });
}

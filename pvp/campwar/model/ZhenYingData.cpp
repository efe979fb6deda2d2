/*
 * Reads pd 1121 into the one long-lived war state, key by key. Scalars that fail to read keep
 * their last value, while the two winner lists are emptied instead. The model checks the camp and
 * the running time right after this call, so both must be stored here first.
 */
#include "pvp/campwar/model/ZhenYingData.h"

#include <nlohmann/json.hpp>

#include "pvp/campwar/model/ZhenYingRead.h"

namespace {
constexpr const char* kWhere = "ZhenYingData pd 1121";
} // namespace

void ZhenYingData::Update(const nlohmann::json& msg) {
    using namespace ZhenYingRead;
    Bool(msg, "a1", baoming, kWhere);
    Int(msg, "b1", camp, kWhere);
    Int(msg, "c1", road, kWhere);
    Int(msg, "d1", zhenyingJiFen, kWhere);
    Int(msg, "e1", yazhuWinNum, kWhere);
    Int(msg, "f1", yazhuGetZuanShi, kWhere);
    Int(msg, "g1", liansheng, kWhere);
    Int(msg, "h1", winTimes, kWhere);
    Int(msg, "i1", loseTimes, kWhere);
    Long(msg, "a", juesaiCamp1Jifen, kWhere);
    Long(msg, "b", juesaiCamp2Jifen, kWhere);
    Int(msg, "c", baomingTotalNum, kWhere);
    Int(msg, "d", camp1Num, kWhere);
    Int(msg, "e", camp2Num, kWhere);
    Int(msg, "f", camp1Road1Num, kWhere);
    Int(msg, "g", camp1Road2Num, kWhere);
    Int(msg, "h", camp2Road1Num, kWhere);
    Int(msg, "i", camp2Road2Num, kWhere);
    Long(msg, "j", road1Camp1JiFen, kWhere);
    Long(msg, "k", road1Camp2JiFen, kWhere);
    Long(msg, "l", road2Camp1JiFen, kWhere);
    Long(msg, "m", road2Camp2JiFen, kWhere);
    // Both times are in milliseconds; the sign-up panel divides them by 1000 to count in seconds.
    Long(msg, "n", startTime, kWhere);
    Long(msg, "o", endTime, kWhere);
    Int(msg, "p", camp1, kWhere);
    Int(msg, "q", camp2, kWhere);
    Int(msg, "r", day, kWhere);
    // The winner lists are new on every message; a missing one reads as no day fought yet.
    std::vector<int32_t> s, t;
    // Reading straight into the members would keep the old lists on failure, so empty locals take
    // the read and are then moved in.
    IntList(msg, "s", s, kWhere);
    IntList(msg, "t", t, kWhere);
    road1WinCamp = std::move(s);
    road2WinCamp = std::move(t);
    // The presence of "u" decides for both keys: without it neither is read or logged, and both
    // totals stay.
    if (Has(msg, "u")) {
        Long(msg, "u", zhenying1jifen, kWhere);
        Long(msg, "v", zhenying2jifen, kWhere);
    }
}

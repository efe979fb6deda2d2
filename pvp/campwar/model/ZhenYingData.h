#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// The player's own camp-war state and the war-wide one (pd 1121): one object, updated in place,
// so every field keeps its last value until a message brings a new one.
class ZhenYingData {
public:
    void Update(const nlohmann::json& msg);
    // The war runs now: start < now < end, both strict.
    bool Running(int64_t now) const { return startTime < now && now < endTime; }

    bool baoming = false;
    int32_t camp = -1; // -1 until the first pd 1121
    int32_t road = 0;
    int32_t zhenyingJiFen = 0;
    int32_t yazhuWinNum = 0;
    int32_t yazhuGetZuanShi = 0;
    int32_t liansheng = 0;
    int32_t winTimes = 0;
    int32_t loseTimes = 0;
    int64_t juesaiCamp1Jifen = 0;
    int64_t juesaiCamp2Jifen = 0;
    int32_t baomingTotalNum = 0;
    int32_t camp1Num = 0;
    int32_t camp2Num = 0;
    int32_t camp1Road1Num = 0;
    int32_t camp1Road2Num = 0;
    int32_t camp2Road1Num = 0;
    int32_t camp2Road2Num = 0;
    int64_t road1Camp1JiFen = 0;
    int64_t road1Camp2JiFen = 0;
    int64_t road2Camp1JiFen = 0;
    int64_t road2Camp2JiFen = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t camp1 = 0;
    int32_t camp2 = 0;
    int64_t zhenying1jifen = 0;
    int64_t zhenying2jifen = 0;
    int32_t day = 0;
    std::vector<int32_t> road1WinCamp;
    std::vector<int32_t> road2WinCamp;
};

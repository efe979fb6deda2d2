#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The challenge sign-in (pd 1111): up to 15 days, each taken after 20 battles that day, and the
// 10 percent experience bonus the server may grant beside it.
class LaoQuVo {
public:
    static constexpr int kPd = 1111;
    static constexpr int32_t kDayBattles = 20;
    static constexpr int32_t kMaxDays = 15;

    // A key missing or mistyped keeps its old value and is logged.
    void Update(const nlohmann::json& msg);
    // The track's current day: today's, or the next one once today's reward is taken.
    int32_t NowDay() const { return reward ? rewardTimes : rewardTimes + 1; }
    static LaoQuVo* Current();
    // The bonus in percent read by the campaign, dungeon and rebirth screens (0 without data).
    static int32_t AddExp();

    int32_t rewardTimes = 0;
    bool reward = false;
    bool openLaoQuReward = false;
    bool openLaoQuExp = false;
    int32_t attackTimes = 0;
    int32_t addExp = 0;
};

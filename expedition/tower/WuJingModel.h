#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The endless tower (pd 1080): the highest floor cleared, sweeps left, today's challenges of
// the same floor and the buff in force.
class WuJingModel {
public:
    static constexpr int kPd = 1080;
    static constexpr int32_t kDailyAttacks = 300;

    // Throws MessageError (nothing changed) on a missing or mistyped key.
    void Update(const nlohmann::json& msg);
    static WuJingModel* Current();

    int32_t level = 0;
    int32_t times = 0;
    int32_t buyTimes = 0;
    int32_t saodangTime = 0;
    int32_t attackTime = 0;
    int32_t jianBuff = 0;
};

#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "shop/activity/Active15Vo.h"

// The 15-day event's state (pd 1082). Its button shows for 18 days from the start, its goals
// open on days 1 to 15 as the server counts them.
class Active15Model {
public:
    static constexpr int64_t kShowMs = 1555200000; // 18 days
    static constexpr int32_t kLastDay = 15;

    // Replaces the times, the day and the whole goal list; a goal element that does not read
    // is logged and left out. Tips use the message's day as received.
    void Update(const nlohmann::json& msg);
    // The day, at most 15. `nowDay` stays as received: the red dots read it too.
    int32_t OverDay() const { return nowDay < 16 ? nowDay : kLastDay; }
    const Active15Vo* GetActive(int32_t id) const;
    static Active15Model* Current();

    std::vector<Active15Vo> cells;
    int64_t startTime = 0;
    int64_t nowTime = 0;
    int32_t nowDay = 1;
};

#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "hero/skill/Active7Vo.h"

// The 7-day event's state (pd 1083): its window and the server's progress on every goal. The day
// the client works with is its own, OverDay, counted from the start on the server clock.
class Active7Model {
public:
    static constexpr int kPd = 1083;
    static constexpr int64_t kDayMs = 86400000;

    // The message replaces the window and the whole goal list; a goal element that does not
    // read is logged and left out, the others stay. Missing times keep their values.
    void Update(const nlohmann::json& msg);
    // 1 on the start's day (and the day before it, by truncation), capped at the openDay of the
    // table's last row; 0 without the table.
    int32_t OverDay() const;
    const Active7Vo* GetActive(int32_t id) const;
    // The number of days of the event: the openDay of the table's last row (0 without it).
    static int32_t DayCount();
    // Fills one goal from its full form and derives `tip` for event day `day`: claimable from
    // the goal's open day, unclaimed, with its progress at the target. False (logged by the
    // caller) when a key is missing or mistyped; the record is then left as it was.
    static bool UpdateVo(Active7Vo& vo, const nlohmann::json& goal, int32_t day);
    static Active7Model* Current();

    std::vector<Active7Vo> cells;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t nowDay = 1;
};

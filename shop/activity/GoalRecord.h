#pragma once
#include <cstdint>
#include <optional>

// What the event rows, boxes and panels read of one goal's progress record, whichever event's
// record type holds it.
struct GoalRecord {
    int32_t num = 0;
    int32_t param = 0;
    bool hadGetReward = false;
    bool tip = false;

    template <class Vo>
    static std::optional<GoalRecord> Of(const Vo* vo) {
        if (!vo) return std::nullopt;
        return GoalRecord{vo->num, vo->param, vo->hadGetReward, vo->tip};
    }
};

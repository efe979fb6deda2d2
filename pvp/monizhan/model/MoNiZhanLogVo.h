#pragma once
#include <cstdint>

// One support of the simulated battle, as the server recorded it.
struct MoNiZhanLogVo {
    int64_t battleTime = 0; // server time of the match
    bool baoxian = false;   // insurance covered this support
    int32_t winCamp = 0;    // 1 left, 2 right
    int32_t yazhuCamp = 0;  // the camp the player supported
    int32_t yazhuNum = 0;   // the stake in diamonds

    bool Success() const { return winCamp == yazhuCamp; }
    // What the player sees as lost on a failure: half the stake when insured.
    int32_t Loss() const { return baoxian ? yazhuNum / 2 : yazhuNum; }
};

#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// The role's recruitment state (pd 1035), refilled in place.
class ChouJiangCellVo {
public:
    int32_t tenRmbExp = 0;  // the ten-pull guide tip is offered only while 0
    int64_t oneRmbTime = 0; // ms, server clock: the single pull is free once the clock passes it
    // Whether the single pull was free when the message was read; the red dot reads it and it is
    // not recomputed later.
    bool tip = false;

    // A key missing or ill-typed rejects the message and keeps the record as it was.
    void Update(const nlohmann::json& msg);
    bool Free(int64_t serverTime) const { return oneRmbTime < serverTime; }
};

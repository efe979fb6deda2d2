#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// Today's gold and stamina purchases (pd 1021).
class BuyVo {
public:
    static constexpr int kPd = 1021;

    // A key missing or of the wrong type keeps its old count and is logged.
    void Update(const nlohmann::json& msg);

    int32_t buyTiLiTimes = 0;
    int32_t buyGoldTimes = 0;
};

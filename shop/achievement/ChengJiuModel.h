#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "shop/achievement/ChengJiuVo.h"

struct StaticAchievementVo;

// Achievement progress of the last pd 1085, in message order. The screens decide what is
// reached: a step when its entry exists and `num` meets the row's target.
class ChengJiuModel {
public:
    static constexpr int kPd = 1085;

    // Replaces the list; an entry that does not read is logged and left out.
    void Update(const nlohmann::json& msg);
    const ChengJiuVo* GetActive(int32_t id) const;
    bool Reached(const StaticAchievementVo& row) const;
    static ChengJiuModel* Current();

    std::vector<ChengJiuVo> cells;
};

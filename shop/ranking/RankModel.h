#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "shop/ranking/RankVo.h"

// The last leaderboard received (pd 1041), whichever screen asked: one board at a time, each
// message replacing the player's row, the kind and the rows as a whole.
class RankModel {
public:

    // A message without a "meRank" object or a "roleList" array is logged and changes nothing;
    // a row that is not an object is logged and skipped.
    void Update(const nlohmann::json& msg);

    int32_t rankType = 0;
    std::shared_ptr<RankVo> meRank;
    std::vector<std::shared_ptr<RankVo>> ranks;
};

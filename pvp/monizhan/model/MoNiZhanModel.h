#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "pvp/monizhan/model/MoNiZhanLogVo.h"

// The player's state in the simulated battle, as the server last sent it (pd 1126). Every
// message replaces the whole state.
class MoNiZhanModel {
public:
    static constexpr int kPd = 1126;
    static constexpr int kMaxBattles = 3;

    void Update(const nlohmann::json& msg);
    bool HasReward(int32_t winCount) const;
    // A win-count reward reached and not yet claimed.
    bool CanClaim(int32_t winCount) const { return yazhuWinNum >= winCount && !HasReward(winCount); }
    bool AnyClaimable() const;

    std::vector<MoNiZhanLogVo> logs;
    int32_t baoXianNum = 0;
    int32_t yazhuCamp = 0;
    int32_t yazhuNum = 0;
    std::vector<int32_t> camp1s, camp2s;
    int32_t yazhuWinNum = 0;
    std::vector<int32_t> rewardIds;
    int32_t week = 0;
    int32_t yazhuTime = 0;
    // Battles fought: a placed support's match is not fought yet.
    int32_t battleTime = 0;
};

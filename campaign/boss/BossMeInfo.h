#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/record/BattleHero.h"

// The player's own data of one boss mode (the world boss and both boss events): challenges
// left and made today, the daily box, damage figures and per-hero damage and healing.
class BossMeInfo {
public:
    virtual ~BossMeInfo() = default;

    // The own-data push; the lists are rebuilt from the arrays. Nothing changes when a key is
    // missing or ill-typed (MessageError).
    void UpdateMeData(const nlohmann::json& msg);
    // One combatant per hero of the statistics; lists of unequal length give the shortest
    // (logged under `mode`).
    std::vector<BattleHero> DamageHeroes(const std::string& mode) const;

    int32_t canAttackTime = -1;
    int32_t buyTimes = 0;
    bool todayReward = false;
    int64_t totalDamage = 0;
    int64_t todayDamage = 0;
    int32_t todayAttackTimes = 0;
    int64_t nowBossDamage = 0;
    std::vector<int32_t> heroIds;
    std::vector<int64_t> damages;
    std::vector<int64_t> recovers;

protected:
    // Extra keys of a subclass's own-data push, read into the fresh copy before it is kept.
    virtual void ReadMore(const nlohmann::json&) {}
};

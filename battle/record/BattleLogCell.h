#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "battle/record/ChangeHeroLog.h"
#include "battle/record/LogHero.h"

// One action of a round: the actor, its skill, the combatants it touches on both sides, the
// substitutions that follow it and its HP table.
class BattleLogCell {
public:
    static constexpr int32_t kNormalAttackSkill = 61000001;

    void Update(const nlohmann::json& obj);
    // The HP the table gives for a hero's key; -1 when the key is not in it.
    int64_t GetHp(int32_t numindex) const;

    LogHero attacker;
    int32_t skillId = 0;
    LogHero target;
    std::vector<LogHero> enemys;
    std::vector<LogHero> selfs;
    std::vector<ChangeHeroLog> changeHeros;
    std::vector<int32_t> numIndexs;
    std::vector<int64_t> hps;
};

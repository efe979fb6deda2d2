#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "battle/record/BattleLogCell.h"
#include "battle/record/LogHero.h"

// One round: the changes at its start, then its actions (the first list before the second).
class BattleLogRound {
public:
    void Update(const nlohmann::json& obj);

    int32_t round = 0;
    std::vector<LogHero> firstRunBuff;
    std::vector<BattleLogCell> beSkillEfts;
    std::vector<BattleLogCell> cells;
};

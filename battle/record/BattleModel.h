#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/record/BattleLogRound.h"
#include "battle/record/BattleRole.h"
#include "battle/record/ChangeHeroLog.h"

// One battle as the server fought it. Nothing changes it after parsing but `end` and the slot of
// a reserve that comes in.
class BattleModel {
public:
    static constexpr int CAMP_ATTACK_ROLE = 1;
    static constexpr int CAMP_DEFENCE_ROLE = 2;

    // The whole pd 1011 message. Throws MessageError on a missing key or a value of another type
    // or width; the record is then not queued.
    void UpdateResult(const nlohmann::json& message);
    // The battle log object (also carried by other modes' pushes).
    void UpdateBattleLog(const nlohmann::json& log);
    void UpdateZhenYing(int btType, int win, const nlohmann::json& log);

    // The modes with reserves and the substitution panel.
    bool ShowTiBu() const;
    // The reserve the substitution names: the front reserve row first, then the back one.
    BattleHero* GetTiBuHero(const ChangeHeroLog& log);

    int32_t battleType = 0;
    int32_t param = 0;
    int32_t operate = 0;
    int32_t winCamp = 0;
    std::string dropData;
    int32_t star = 0;
    BattleRole attacker;
    BattleRole defencer;
    std::vector<BattleLogRound> rounds;
    bool end = false;
};

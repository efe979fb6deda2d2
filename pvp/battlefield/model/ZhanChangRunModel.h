#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "pvp/battlefield/model/ZhanChangRecords.h"

// What both modes' run models hold and read alike; each mode's model adds its own keys.
// The server owns the run: the model only mirrors its last state message.
template <class Hero, class Buff, class BattleRole>
class ZhanChangRunModel {
public:
    using HeroVo = Hero;
    using BuffVo = Buff;
    using BattleRoleVo = BattleRole;

    int32_t chuanqibi = 0;
    int32_t nowProgress = 0;
    int32_t nowLoseTime = 0;
    std::vector<int32_t> progressList; // per battle: wins before it
    std::vector<bool> winLoseList;     // per battle: won
    int32_t nowState = 0;
    std::vector<int32_t> nowSelectIds;
    std::vector<int32_t> buffs;
    std::vector<Buff> buffVos;
    std::vector<int32_t> buzhen = std::vector<int32_t>(6, 0);
    int32_t totalBattleTime = 0;
    int32_t totalWinTime = 0;
    int32_t totalWin12Time = 0;
    std::vector<std::shared_ptr<Hero>> heros;
    std::shared_ptr<BattleRole> enemy; // none until the first message
    bool zhanchangLianxiMode = false;
    int32_t zhanchangLianxiTime = 0;

    bool GetIfCouldNextBattle() const { return !winLoseList.empty(); }
    bool GetLastResult() const { return !winLoseList.empty() && winLoseList.back(); }
    const Hero* GetHero(int32_t templateId) const;
    std::shared_ptr<Hero> GetHeroShared(int32_t templateId) const;
    bool GetIFHadBuff(int32_t id) const;
    bool GetIFHadJueXing(int32_t heroId) const;
    int32_t Losses() const;

protected:
    // Reads the shared keys into this (a fresh copy); `winsTo` takes the count of wins in "m".
    // "b" is the caller's. Throws MessageError on a required key missing or mistyped.
    void ReadShared(const nlohmann::json& msg, int32_t* winsTo);
};

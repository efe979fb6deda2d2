#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/record/BattleHero.h"

// One side of a record: the role, its heroes on the field and its two reserve rows.
class BattleRole {
public:
    void UpdateRole(const nlohmann::json& obj);
    // ps: 1 the field, 2 the front reserve row, 3 the back one; any other code keeps none.
    void UpdateHero(const nlohmann::json& array, int ps);
    // The first hero on the field in slot pos, or none.
    const BattleHero* GetHero(int32_t pos) const;

    std::string roleId;
    std::string roleName;
    int32_t level = 0;
    int32_t camp = 0;
    int32_t templateId = 0;
    int32_t buff = 0;
    int32_t zhuanshen = 0;
    std::vector<BattleHero> heros;
    std::vector<BattleHero> qianpais;
    std::vector<BattleHero> houpais;
};

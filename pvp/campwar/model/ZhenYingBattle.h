#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>

class BattleModel;

// One best-of-three camp-war match (pd 1118); a battle the message leaves out stays unset.
class ZhenYingBattle {
public:
    void Update(const nlohmann::json& msg);

    int32_t battleType = 0;
    int32_t winCamp = 0;
    std::shared_ptr<BattleModel> battle1, battle2, battle3;
};

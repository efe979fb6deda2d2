#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>

class BattleModel;

// One best-of-three plane-war fight (pd 1131, or the text of a listed player's best challenge).
// A battle the message leaves out stays unset.
class WeiMianZhanBattleVo {
public:
    // Throws MessageError on a missing or ill-typed key.
    void Update(const nlohmann::json& msg);

    int32_t battleType = 0;
    int32_t winCamp = 0;
    std::shared_ptr<BattleModel> battle1, battle2, battle3;
    int32_t jifen = 0;
};

#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pvp/arena/model/JjcRoleVo.h"

// The ranked arena as the server last described it (pd 1012). Every message replaces the whole
// state; the player's own points, challenges left and tries bought are on the role record.
class JjcModel {
public:

    std::vector<std::shared_ptr<JjcRoleVo>> roleList;
    int32_t winTime = 0;
    int32_t loseTime = 0;
    int32_t linkWinTime = 0;
    std::string jjcReward; // an unclaimed season reward string; empty when none
    bool todayReward = false;
    int32_t todayAttackTimes = 0;
    std::vector<std::string> winIds;
    int64_t lastFlashTime = 0;
    int32_t lastJiFen = 0;

    // An opponent that is not an object is logged and skipped.
    void Update(const nlohmann::json& msg);
    bool Beaten(const std::string& roleId) const;

    // The current player's model; none without player data.
    static JjcModel* Current();
    // A session's start request: the arena's state.
    static void SendStart();
};

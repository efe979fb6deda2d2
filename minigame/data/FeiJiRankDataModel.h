#pragma once
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "minigame/data/FeiJiRankRoleVo.h"

// The last ranking received: the player's own entry, updated in place, and the list, replaced
// as a whole by every ranking message.
class FeiJiRankDataModel {
public:
    // Reads "me" and "roleList" of the message's dataMap; list elements that are no object are
    // logged and skipped.
    void Update(const nlohmann::json& dataMap);

    FeiJiRankRoleVo meRank;
    std::vector<std::shared_ptr<FeiJiRankRoleVo>> list;
};

#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

#include "minigame/data/FeiJiEveryDayTaskModel.h"
#include "minigame/data/FeiJiRankDataModel.h"
#include "minigame/data/FeiJiRoleVo.h"

// The aeroplane mini-game's player state, made anew with the player data on every reset
// (start, reconnect, logout). Only pd 2004 writes it; every screen and the run read it.
//
// Events raised by Update (all through EventCenter), in this order:
//   110000065 FeiJiUpdateRole   after "roleData" (argument `FeiJiRoleVo*`), again after "gold"
//                               (argument `FeiJiDataPool*`)
//   110000066 FeiJiUpdateTask   after "taskData" (argument `FeiJiEveryDayTaskModel*`)
//   the "pktId" value           last, when present (argument `FeiJiDataPool*`)
class FeiJiDataPool {
public:
    static constexpr int kPd = 2004;
    static constexpr int kFirstPktId = 2006, kLastPktId = 2017; // the aeroplane requests
    static FeiJiDataPool* instance; // the last one made

    FeiJiDataPool();
    ~FeiJiDataPool();
    FeiJiDataPool(const FeiJiDataPool&) = delete;
    FeiJiDataPool& operator=(const FeiJiDataPool&) = delete;

    // One whole pd 2004 message (its data under "dataMap"); a "code" other than 1 changes
    // nothing and raises nothing.
    void Update(const nlohmann::json& message);
    // Hands the gold picked up in a run to the server (request 2012).
    void EatGold(int32_t gold);
    // The floating tip of a reward text ("type|id|n" entries joined by "#").
    void GetReward(const std::string& reward);
    // The text GetReward shows.
    static std::string RewardText(const std::string& reward);
    // Attribute value in percent: the achievement step reached for the kind (with ifChengJiu)
    // plus, for the parts 1 to 3, the bonus of the role's upgrade level (with ifLevel).
    float GetAttribute(int32_t attType, bool ifChengJiu, bool ifLevel) const;

    FeiJiRoleVo feiJiroleVo;
    FeiJiEveryDayTaskModel everyDayTaskModel;
    FeiJiRankDataModel rankDataModel;
    // The main game's hint that the mini-game was not entered since the data was made.
    bool tip = true;
    // The opening story was considered once for this data.
    bool playedJuQing = false;
};

#pragma once
#include "pvp/battlefield/model/ZhanChangRunModel.h"

// The event copy's run (pd 1143): the battlefield's keys with "b" moved to `restTime`, the
// entries in "p", the event window and the claimed run boxes.
class KuangYeZhanChangModel
    : public ZhanChangRunModel<KuangYeZhanChangHeroVo, KuangYeZhanChangBuffVo, KuangYeZhanChangBattleRoleVo> {
public:
    static constexpr int kPd = 1143;

    int32_t restTime = 0;
    int32_t nowWinNum = 0;
    int32_t challengeTime = 0; // runs started in the event
    int64_t startTime = 0, endTime = 0;
    std::vector<int32_t> rewards; // run boxes claimed, 1 to 3
    int32_t totalChallengeTime = 0;
    int32_t chenghaoId = 100096;

    // As ZhanChangModel::Update; a message without "hadRewards" keeps the claimed boxes.
    void Update(const nlohmann::json& msg);
};

#pragma once
#include "campaign/boss/BossMeInfo.h"

// The world boss (pd 1022 boss data, pd 1023 own data).
class BossModel : public BossMeInfo {
public:
    static constexpr int kBossPd = 1022;
    static constexpr int kMePd = 1023;
    static constexpr int kMaxLevel = 350;
    // The boss row of "Config/Boss" is this template's at the model's level.
    static constexpr int kTemplateId = 81000042;

    void UpdateBossData(const nlohmann::json& msg);

    int64_t nowHp = 0;
    int32_t level = 0;
    int64_t bossAttackTime = 0; // server ms: the next challenge is allowed from then
};
